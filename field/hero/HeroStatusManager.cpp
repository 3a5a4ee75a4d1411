/*
 * Computes the hero's eight status values and rates from the save slot, and keeps his hit points,
 * their display, damage, healing and drill wear. CalculateCurrentStatus is the centre: it rebuilds
 * everything from saved data in a fixed order of additions and multiplications, then passes speeds
 * on to the movement and attack managers. Anything that changes the equipped drills has to run it
 * again, as UseDrill does. Hit point changes end in ChangeHpUI, or in UpdateHP when the number
 * should count down. The canvas, slot and hero are looked up on use and may be null.
 */
#include "field/hero/HeroStatusManager.h"

#include "core/ui/BottomDrillParent.h"
#include "engine/runtime/Math.h"
#include "field/effects/EffectCues.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneTable.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "core/util/DropSozaiManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroBar.h"
#include "field/hero/HeroDrillRules.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroSeams.h"
#include "field/map/MapMaster.h"
#include "field/stones/StoneManager.h"

namespace game {

namespace {

// Wide values stored in an int saturate at its range.
using engine::math::SaturatingToInt;
// trunc(factor x value) in single precision, saturating.
int Mul(float factor, int value) { return engine::math::TruncToInt<int>(factor * static_cast<float>(value)); }

HeaderPanel* Header() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->headerPanel.Get() : nullptr;
}
void LongSe(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(n);
}
void BattleSe(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(n);
}
const DrillData* DrillRow(int row) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->drillTable ? rm->drillTable->Row(row) : nullptr;
}
void ShowDamageNumber(int amount) {
    if (!HeroSeams::showHeroDamageText) return;
    engine::Vector3 p{};
    if (Hero* h = Hero::Instance()) {
        p = h->damageTextPos.Get() ? h->damageTextPos->transform().position() : h->gameObject()->transform().position();
    }
    HeroSeams::showHeroDamageText(amount, p);
}
// Map numbers 100 to 199, both ends included, are race courses; without a stone manager or a
// current map the answer is false.
bool OnRaceCourse() {
    StoneManager* sm = StoneManager::Instance();
    MapMaster* map = sm ? sm->currentMap.Get() : nullptr;
    return map && map->mapNumber >= 100 && map->mapNumber <= 199;
}

}  // namespace

SaveSlot* HeroStatusManager::Slot() { return FrameHooks::Slot(); }

// Looks the drill up by id each time instead of keeping a pointer, so a drill deleted from the
// slot is not held on to here. Id 0 means no drill in hand.
DrillSaveData* HeroStatusManager::GetCurrentDrill() const {
    if (currentDrillId == 0) return nullptr;
    SaveSlot* s = Slot();
    return s ? s->GetDrillData(currentDrillId) : nullptr;
}

void HeroStatusManager::Awake() {
    // The callback holds a Ref and tests it when called, so it does nothing once this component is
    // gone.
    engine::Ref<HeroStatusManager> self(this);
    accessoryValues_.setCurrentHP = [self](int amount) {
        if (HeroStatusManager* m = self.Get()) m->SetCurrentHP(amount);
    };
}

void HeroStatusManager::OnDestroy() {
    if (hpCounter_) hpCounter_->Kill();
}

// Run the calculation first: it sets maxHp, from which nowHp is filled before the saved value is
// applied. With maxHp 395, a saved 120 gives 120, while a saved 500 stays at 395.
void HeroStatusManager::StatusInit() {
    CalculateCurrentStatus();
    nowHp = maxHp;
    // Saved hit points of 0 or below count as absent: full hit points.
    if (SaveSlot* s = Slot()) {
        const int saved = s->heroData.currentHp;
        if (saved > 0 && saved < nowHp) nowHp = saved;
    }
    if (Hero* h = Hero::Instance()) h->SetHeroDeadImage(false);
    ChangeHpUI();
}

void HeroStatusManager::ShowDrillImage(const DrillSaveData* d) {
    engine::SpriteRenderer* r = drillImage.Get();
    if (!r) return;
    const DrillData* row = d ? DrillRow(d->drillTableNumber) : nullptr;
    // A missing drill, row or picture ends in a null sprite, which clears the picture of the drill
    // held before.
    engine::SpritePtr sprite = row ? engine::SpriteLibrary::Load(std::string(DrillData::kSpriteFolder) + row->ImagePass) : nullptr;
    if (sprite) sprite->pixelsPerUnit = 32.0f;
    r->sprite = sprite;
}

// Rebuilds from zero, so repeated calls do not stack bonuses. The order matters because flat
// additions come before percentages. For Mining 100, a pet adding 12 gives 112, a 25 % pet makes
// it 140, artifact 14 at level 50 makes it 210, and the bought effect makes it 315.
void HeroStatusManager::CalculateCurrentStatus() {
    SaveSlot* slot = Slot();
    Hero* hero = Hero::Instance();
    // 1.
    std::array<int64_t, 8> st{};
    // Resetting the timer also restarts the three-second wait for the next automatic heal.
    heelTimer = 0.0f;
    heelRate = 0.0f;
    heelAmount = 0;
    duraRate = stoneKillRate = enemyKillRate = bossKillRate = 0.0f;
    lastAtkBombRate = fishingGoldRate = bombDamageDecRate = 0.0f;
    bombAddRange = 0;
    expRate = 1.0f;
    // 2.
    if (hero) {
        hero->SetReise(0);
        hero->SetSyuriken(0);
    }
    // Without a slot the status and rates are left cleared, but maxHp, nowHp and the display keep
    // their former values.
    if (!slot) {
        currentStatus = {};
        return;
    }
    const HeroStatusSaveData& hd = slot->heroData;
    // 3.
    for (size_t i = 0; i < 8; ++i) st[i] = hd.kisoStatusList[i];
    // 4. The other equipped drills: recomputed (their spirit, shuriken and view size
    // settings pass), not added.
    const int inHand = hd.setDrillIndex;
    currentDrillId = 0;
    // The results are not added to st; the calls matter for their side effects. The drill in hand
    // is skipped here because it must be recomputed last.
    for (int i = 0; i < static_cast<int>(hd.activeDrillUniqueIdList.size()); ++i) {
        if (i == inHand) continue;
        const int id = hd.activeDrillUniqueIdList[static_cast<size_t>(i)];
        DrillSaveData* d = id != 0 ? slot->GetDrillData(id) : nullptr;
        if (d) HeroDrillRules::Recompute(*d);
        currentDrillId = d ? d->uniqueId : 0;
    }
    // 5. The drill in hand, last, so its settings stand.
    const int handId = inHand >= 0 && inHand < static_cast<int>(hd.activeDrillUniqueIdList.size())
                           ? hd.activeDrillUniqueIdList[static_cast<size_t>(inHand)]
                           : 0;
    if (inHand >= 0 && handId != 0) {
        DrillSaveData* d = slot->GetDrillData(handId);
        // Must be set before GetGemAddRate below, which finds the drill through this id.
        currentDrillId = d ? d->uniqueId : 0;
        if (d) {
            std::array<int, 8>& calc = HeroDrillRules::Recompute(*d);
            const float rate = GetGemAddRate();
            const DrillData* row = DrillRow(d->drillTableNumber);
            const int category = row ? row->Category : -1;
            // The drill's category picks the one value that the gem rate raises: 0 Mining, 1
            // Attack, 2 Fishing. With any other category, or no table row, the rate is not
            // applied.
            int target = category == 0 ? Mining : category == 1 ? Attack
                                              : category == 2   ? Fishing
                                                                : -1;
            // calc is a reference to the array that Recompute returned, so the raised value is
            // written there as well. A rate of 1.5 turns 200 into 300.
            if (target >= 0) calc[static_cast<size_t>(target)] = Mul(rate, calc[static_cast<size_t>(target)]);
            for (size_t i = 0; i < 8; ++i) st[i] += calc[i];
            ShowDrillImage(d);
        } else {
            ShowDrillImage(nullptr);
        }
    } else {
        // An empty hand also switches off the spirits and shuriken that the other drills may have
        // set in step 4.
        currentDrillId = 0;
        if (hero) {
            hero->SetReise(0);
            hero->SetSyuriken(0);
        }
        ShowDrillImage(nullptr);
    }
    // 6. Artifacts, added.
    auto L = [slot](int n) { return static_cast<int64_t>(slot->GetKokuinLevel(n)); };
    st[Mining] += L(1);
    st[AttackSpeed] += L(7);
    st[MoveSpeed] += L(6);
    st[Luck] += L(8);
    st[Defense] += L(12);
    // The sums so far are 64-bit; they are narrowed just once here, so a large total stops at the
    // int limit instead of wrapping.
    for (size_t i = 0; i < 8; ++i) currentStatus[i] = SaturatingToInt(st[i]);
    // 7. Accessories of the current preset, in entry order: they add to the status and
    // raise the rates.
    const AccessoryPresetData& preset = slot->GetAccePresetData();
    HeroStatusValues& v = accessoryValues_;
    // The accessories work on a copy of the status held in accessoryValues_, which is copied back
    // after the loop. ResetRates clears what the last calculation left there, so the rates do not
    // pile up.
    v.currentStatus = currentStatus;
    v.ResetRates();
    for (int entry : preset.acceIndexList) {
        if (entry >= 0) HeroDrillRules::ApplyAccessory(entry, v);
    }
    currentStatus = v.currentStatus;
    expRate = v.expRate;
    duraRate = v.duraRate;
    stoneKillRate = v.stoneKillRate;
    enemyKillRate = v.enemyKillRate;
    bossKillRate = v.bossKillRate;
    lastAtkBombRate = v.lastAtkBombRate;
    fishingGoldRate = v.fishingGoldRate;
    bombDamageDecRate = v.bombDamageDecRate;
    bombAddRange = v.bombAddRange;
    // 8. Pets, added.
    ResourcesMaster* rm = ResourcesMaster::Instance();
    const StoneTable* stones = rm ? rm->stoneTable.get() : nullptr;
    if (stones) {
        for (int boss : stones->bossNumberList) {
            if (boss < 0 || boss >= static_cast<int>(stones->masters.size())) continue;
            // PetKouka 0 to 7 names the status that gets a flat bonus of 3 per pet owned: 4 pets
            // add 12. Values 8 to 15 wait for the next loop, and isKouka must be set in the save
            // for either.
            const int k = stones->masters[static_cast<size_t>(boss)].PetKouka;
            const StoneSaveData& rec = slot->GetStoneData(boss);
            if (k >= 0 && k <= 7 && rec.isKouka) {
                currentStatus[static_cast<size_t>(k)] =
                    SaturatingToInt(static_cast<int64_t>(currentStatus[static_cast<size_t>(k)]) + 3LL * rec.getAmount);
            }
        }
        // 9. Pets, multiplied: each pet adds 1 %.
        for (int boss : stones->bossNumberList) {
            if (boss < 0 || boss >= static_cast<int>(stones->masters.size())) continue;
            const int k = stones->masters[static_cast<size_t>(boss)].PetKouka;
            const StoneSaveData& rec = slot->GetStoneData(boss);
            if (k >= 8 && k <= 15 && rec.isKouka) {
                const float factor = static_cast<float>(rec.getAmount) / 100.0f + 1.0f;
                int& v = currentStatus[static_cast<size_t>(k - 8)];
                v = Mul(factor, v);
            }
        }
    }
    // 10. Artifacts, multiplied.
    currentStatus[Mining] = Mul((static_cast<float>(L(14)) + 100.0f) / 100.0f, currentStatus[Mining]);
    currentStatus[Attack] = Mul((static_cast<float>(L(15)) + 100.0f) / 100.0f, currentStatus[Attack]);
    currentStatus[AttackSpeed] = Mul((static_cast<float>(L(16)) + 100.0f) / 100.0f, currentStatus[AttackSpeed]);
    // Defense gains 10 % per level where the three above gain 1 %: level 5 gives a factor of 1.5.
    currentStatus[Defense] = Mul((10.0f * static_cast<float>(L(17)) + 100.0f) / 100.0f, currentStatus[Defense]);
    // 11. Bought item effects.
    if (slot->kakinItemKouka[10] == 1) currentStatus[Mining] = Mul(1.5f, currentStatus[Mining]);
    if (slot->kakinItemKouka[12] == 1) currentStatus[MoveSpeed] = Mul(1.3f, currentStatus[MoveSpeed]);
    // 12.
    currentStatus[Defense] = std::max(0, currentStatus[Defense]);
    // 13.
    maxHp = SaturatingToInt(185LL + 15LL * currentStatus[Health] + 20LL * L(4));
    // A lower maximum cuts the current hit points, but a higher one does not heal.
    nowHp = std::min(nowHp, maxHp);
    ChangeHpUI();
    // 14.
    if (hero) {
        if (HeroMoveManager* m = hero->heroMoveManager.Get()) m->SetMoveSpeed(static_cast<float>(currentStatus[MoveSpeed]));
        if (HeroAtkManager* a = hero->heroAtkManager.Get()) a->SetAtkSpeed(static_cast<float>(currentStatus[AttackSpeed]));
    }
}

// The rate grows by 1 for every 5000 of the matching material: drill 5 reads material 125, and
// 2500 of it gives 1.5. Drills 100 and 101 share the sum of materials 220 and 221. Without a drill
// or slot the rate is a neutral 1.
float HeroStatusManager::GetGemAddRate() {
    DrillSaveData* d = GetCurrentDrill();
    SaveSlot* s = Slot();
    if (!d || !s) return 1.0f;
    const int t = d->drillTableNumber;
    int64_t g;
    if (t == 100 || t == 101) {
        g = static_cast<int64_t>(s->GetSozaiData(220).haveAmount) + s->GetSozaiData(221).haveAmount;
    } else {
        g = t + 120 >= 0 ? s->GetSozaiData(t + 120).haveAmount : 0;
    }
    return (static_cast<float>(g) + 5000.0f) / 5000.0f;
}

float HeroStatusManager::HpFraction() const {
    // Before the first calculation maxHp can be 0, and the division must not run then.
    if (maxHp == 0) return 0.0f;
    return static_cast<float>(nowHp) / static_cast<float>(maxHp);
}

void HeroStatusManager::ShowHpText(int shownHp) {
    hpText_ = FormatN0(shownHp) + "/" + FormatN0(maxHp);
    if (HeaderPanel* h = Header()) h->heroHpText.Set(hpText_);
}

void HeroStatusManager::ChangeHpUI() {
    const float f = HpFraction();
    if (HeaderPanel* h = Header()) {
        if (engine::Slider* s = h->hpSlider.Get()) s->SetValueWithoutNotify(f);
    }
    if (HeroBar* b = hpSlider.Get()) b->SetValue(f);
    // A count still running from UpdateHP would overwrite the number on its next step, so it is
    // stopped before the final text is written.
    if (hpCounter_) {
        hpCounter_->Kill();
        hpCounter_.reset();
    }
    ShowHpText(nowHp);
}

void HeroStatusManager::SetHpInit() {
    if (Hero* h = Hero::Instance()) h->SetHeroDeadImage(false);
    nowHp = maxHp;
    ResetRaceLatch();
    ChangeHpUI();
}

// The bars jump at once to the fraction of nowHp, which the caller must already have lowered; the
// text alone counts from currentHP to damageHP over the duration.
void HeroStatusManager::UpdateHP(int currentHP, int damageHP, float duration) {
    const float f = HpFraction();
    if (HeaderPanel* h = Header()) {
        if (engine::Slider* s = h->hpSlider.Get()) s->SetValueWithoutNotify(f);
    }
    if (HeroBar* b = hpSlider.Get()) b->SetValue(f);
    // A second hit during the count replaces it, so two counters never write the text in turn.
    if (hpCounter_) hpCounter_->Kill();
    ShowHpText(currentHP);
    engine::Ref<HeroStatusManager> self(this);
    hpCounter_ = engine::Tweens::Counter(
                     currentHP, damageHP, duration,
                     [self](int v) {
                         if (HeroStatusManager* m = self.Get()) m->ShowHpText(v);
                     },
                     this)
                     ->SetEase(engine::Ease::Linear);
}

int HeroStatusManager::DefenseBand(int damage) {
    if (damage < 10000) return 30;
    if (damage < 20000) return 100;
    if (damage < 50000) return 200;
    if (damage < 100000) return 500;
    if (damage < 200000) return 1000;
    if (damage < 500000) return 2000;
    if (damage < 1000000) return 5000;
    if (damage < 2000000) return 10000;
    return 20000;
}

// The share let through is 1 - d / (d + K), so a defence equal to K halves the blow: damage 100
// has K 30, and defence 30 leaves 50. K grows with the damage, so the same defence counts for less
// against heavy blows. Negative defence counts as 0.
int HeroStatusManager::DamageAfterDefense(int damage, int defense) {
    const int K = DefenseBand(damage);
    const int64_t d = std::max(0, defense);
    const float dk = static_cast<float>(d + K);  // wide: a defence near 2^31 plus K
    const float share = 1.0f - static_cast<float>(d) / dk;
    return engine::math::TruncToInt<int>(share * static_cast<float>(damage));
}

// The checks run from cheapest outcome to death: blocked, invincible, fully absorbed, then a real
// hit. Only a real hit changes nowHp and plays the hit sound.
void HeroStatusManager::AddDamage(int damage) {
    // Nothing reaches him while a trip runs (a death then would undo what the trip saved).
    if (HeroSeams::damageBlocked && HeroSeams::damageBlocked()) return;
    Hero* hero = Hero::Instance();
    // 1.
    if (hero && hero->isMuteki) {
        ShowDamageNumber(0);
        // The blow passes through the blinking hero: the dodge pop-up at his centre.
        EffectCueArgs a;
        engine::GameObject* c = hero->heroCenterPos.Get();
        a.pos = c ? c->transform().position() : hero->gameObject()->transform().position();
        EffectCues::Play(EffectCue::HeroDodge, a);
        return;
    }
    // 2, 3.
    const int b = DamageAfterDefense(damage, currentStatus[Defense]);
    // 4.
    if (b < 1) {
        ShowDamageNumber(0);
        return;
    }
    // 5.
    const float r = engine::Random::Range(0.8f, 1.2f);
    // The spread is applied after defence and truncated: 50 becomes about 40 to 60.
    const int amount = engine::math::TruncToInt<int>(r * static_cast<float>(b));
    // 6.
    const int old = nowHp;
    nowHp = SaturatingToInt(std::max<int64_t>(0, static_cast<int64_t>(nowHp) - amount));
    UpdateHP(old, nowHp, 0.15f);
    ShowDamageNumber(amount);
    BattleSe(9);
    // 7.
    if (nowHp > 0) return;
    // On a race course running out of hit points stops the race, and the return keeps the death
    // sound and panel from following.
    if (OnRaceCourse()) {
        // Once per race, however many hits follow.
        if (!raceStopped_) {
            raceStopped_ = true;
            HeroSeams::Call(HeroSeams::raceStop);
        }
        return;
    }
    // Further hits while the panel is up end here, so the sound and the panel are not started
    // again.
    if (HeroSeams::deathPanelShowing && HeroSeams::deathPanelShowing()) return;
    LongSe(5);
    if (hero) {
        if (HeroAtkManager* a = hero->heroAtkManager.Get()) a->TargetStoneListInit();
    }
    HeroSeams::Call(HeroSeams::openDeathPanel);
}

void HeroStatusManager::AddCurrentStatus(const std::array<int, 8>& add) {
    for (size_t i = 0; i < 8; ++i) currentStatus[i] = SaturatingToInt(static_cast<int64_t>(currentStatus[i]) + add[i]);
}

// Takes a new total, unlike AddHp, which takes a change.
void HeroStatusManager::SetCurrentHP(int amount) {
    nowHp = amount;
    ChangeHpUI();
}

void HeroStatusManager::AddHp(int amount) {
    // Added in 64 bits and then capped: 380 + 50 with a maximum of 395 gives 395.
    nowHp = SaturatingToInt(std::min<int64_t>(static_cast<int64_t>(nowHp) + amount, maxHp));
    ChangeHpUI();
}

void HeroStatusManager::AutoHeel() {
    // Flat part plus a share of the maximum: heelAmount 5 and heelRate 0.25 at maxHp 400 heal 105.
    const int64_t heal = static_cast<int64_t>(heelAmount) + engine::math::TruncToInt<int>(heelRate * static_cast<float>(maxHp));
    nowHp = SaturatingToInt(std::min<int64_t>(maxHp, static_cast<int64_t>(nowHp) + heal));
    ChangeHpUI();
}

void HeroStatusManager::Update() {
    // An open panel or a dead hero pauses the timer without clearing it, so the wait goes on from
    // where it stood.
    if (CommonCanvas::isSomeThingPanelOpen()) return;
    if (Hero::Instance() && Hero::Instance()->isDead) return;
    if (heelAmount <= 0 && heelRate <= 0.0f) return;
    heelTimer += engine::Time::deltaTime();
    if (heelTimer > 3.0f) {
        AutoHeel();
        heelTimer = 0.0f;
    }
}

// Falls back to 1 when there is no drill or no table row. A drill with any plusAmount uses its
// awakened count.
int HeroStatusManager::GetNowDrillAtkCount() const {
    DrillSaveData* d = GetCurrentDrill();
    if (!d) return 1;
    const DrillData* row = DrillRow(d->drillTableNumber);
    if (!row) return 1;
    return d->plusAmount > 0 ? row->AwakenAtkCount : row->AtkCount;
}

void HeroStatusManager::RefreshBottomDrillBar(bool rebuild) {
    HeaderPanel* h = Header();
    BottomDrillParent* bar = h ? h->bottomDrillParent.Get() : nullptr;
    if (!bar) return;
    // A rebuild is for a changed set of drills; mere wear needs just the sliders updated.
    if (rebuild) bar->ContentInit();
    else bar->UpdateSlider();
}

void HeroStatusManager::UseDrill(Stone* /*targetStone*/) {
    DrillSaveData* d = GetCurrentDrill();
    SaveSlot* slot = Slot();
    // 1.
    if (!d || !slot) return;
    // 2.
    d->nowDurability -= 1.0f - duraRate;
    RefreshBottomDrillBar(false);
    // 3.
    if (d->nowDurability > 0.0f) return;
    // Copied now because the drill's record is deleted in the broken case, and d is not used after
    // that.
    const int id = d->uniqueId;
    if (d->isNoneDestroy || d->isSokan) {
        // 4. Protected: kept, unequipped.
        d->nowDurability = 1.0f;
        // The drill leaves the equipped list before the recalculation, so its values are no longer
        // counted.
        slot->RemoveHeroDrill(id);
        currentDrillId = 0;
        CalculateCurrentStatus();
        LongSe(9);
    } else {
        // 5. Broken: scrap at the hero's feet, deleted.
        slot->totalFinishDrillAmount += 1;
        LongSe(11);
        if (engine::World* w = engine::World::TryGet()) {
            if (auto* drops = w->FindObjectOfType<DropSozaiManager>()) {
                engine::Vector3 p = gameObject()->transform().position();
                drops->CreateDropSozai({p.x, p.y}, 0, 53, 1);
            }
        }
        d->nowDurability = 0.0f;
        // Deleting comes before the recalculation for the same reason, and after the last write
        // through d.
        slot->RemoveDrillById(id);
        currentDrillId = 0;
        CalculateCurrentStatus();
    }
    // 6.
    RefreshBottomDrillBar(true);
}

}  // namespace game
