/*
 * Shows a cell's stone, applies hits and healing to the hit points kept in that cell, and takes
 * the stone down again. Init binds the object to a cell; from then on the methods reach the cell
 * through GetMyParent, which answers null once the cell no longer names this object. The hit
 * methods filter by state and story rank, lower the hit points and end in CheckAfterDamage, which
 * destroys, clears or animates. DestroyBase resets the cell, while Release strips skills and
 * animation and gives up the object. Sound, save data, effects and hooks may each be absent, and
 * the code then carries on without them.
 */
#include "field/stones/Stone.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/MasterBase.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneData.h"
#include "core/save/SaveModel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EffectCues.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneHitRules.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StonePool.h"
#include "field/stones/StoneRewards.h"
#include "field/stones/StoneSkillFactory.h"
#include "field/stones/StoneSprites.h"
#include "field/stones/Stone_Enemy.h"
#include "field/stones/Stone_Normal.h"
#include "field/stones/Stone_Tresure.h"

namespace game {

namespace {

// Null without a save model; the hit methods then take the story rank as 0 and skip gold and save
// counts.
SaveSlot* Slot() { return SaveModel::Instance() ? &SaveModel::Instance()->GetNowSaveSlot() : nullptr; }

void BattleSe(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(n);
}

// Falls back to default-made values both when the hook is unset and when it reports no hero.
HeroHitValues HeroValues() {
    auto& hook = FieldHooks::Get().heroHitValues;
    if (hook) {
        if (auto v = hook()) return *v;
    }
    return {};
}

std::string Caution(const std::string& key) {
    LocalizationManager* l = LocalizationManager::Instance();
    return l ? l->GetLocalizedCautionValue(key) : std::string();
}

void ShowHeroText(const std::string& text) {
    if (auto& f = FieldHooks::Get().showHeroText) f(text);
}

void ShowNumber(engine::Vector3 pos, const StoneHitRoll& roll, int hits) {
    EffectCanvas* fx = EffectCanvas::Instance();
    if (!fx) return;
    if (roll.critical) fx->ShowCriticalDamageText(pos, roll.amount, hits);
    else fx->ShowDamageText(pos, roll.amount, hits);
}

// A bar picture covering one unit (the plain white square when it is missing).
engine::SpritePtr BarSprite(const std::string& path) {
    engine::SpritePtr s = engine::SpriteLibrary::Load(path);
    if (!s || s->width() <= 0) return StoneSprites::White();
    // Ties the scale to the width: a 64 pixel wide picture gets 64 pixels per unit and so spans
    // exactly one unit across.
    s->pixelsPerUnit = static_cast<float>(s->width());
    return s;
}

}  // namespace

// The three fogs differ mainly in alpha: 255 hides the stone completely, 150 leaves it dimly
// visible (about 59% cover) and 0 shows it plainly.
engine::Color Stone::stoneColorBlack() { return engine::Color::FromRGBA32(10, 10, 10, 255); }
engine::Color Stone::stoneColorLittleBlack() { return engine::Color::FromRGBA32(0, 0, 0, 150); }
engine::Color Stone::stoneColorNormal() { return engine::Color::FromRGBA32(0, 0, 0, 0); }

// Null means unbound, no manager, no filled cell there, or a cell that names another object.
// Callers must check it, and look again after a call that may have cleared or replaced the cell,
// instead of keeping the old pointer.
StoneParent* Stone::GetMyParent() const {
    if (!bound_ || !StoneManager::Instance()) return nullptr;
    StoneParent* p = StoneManager::Instance()->stoneParents.GetFilled(parentPos_.x, parentPos_.y);
    // The cell must still name this object (a new grid or a cleared cell does not).
    if (!p || p->myStone.Get() != this) return nullptr;
    return p;
}

const StoneData* Stone::myData() const {
    StoneParent* p = GetMyParent();
    return p ? p->stoneData() : nullptr;
}

// Never below 1, so a caller can use it as a size even when no cell is shown.
int Stone::mySize() const {
    StoneParent* p = GetMyParent();
    return p && p->mySize > 0 ? p->mySize : 1;
}

// The position is stored first because SetStoneImageColor and the skills find the cell through it.
// The stone's size becomes the object's scale, so children placed at (0.5, 0.5) land in the
// middle: at size 3 that is 1.5 units from the corner.
void Stone::Init(StoneParent& parent) {
    parentPos_ = parent.myPos;
    bound_ = true;
    hitsTaken_ = 0;
    int n = parent.mySize > 0 ? parent.mySize : 1;
    transform().SetLocalScale({static_cast<float>(n), static_cast<float>(n), 1.0f});
    if (engine::SpriteRenderer* img = stoneImage.Get()) {
        img->sprite = StoneSprites::ForCell(parent);
        StoneSprites::FitToCell(*img);
    }
    // A cell without hit points of its own counts as full, which keeps the bar hidden.
    UpdateHpSlider(parent.hasStoneStatus ? parent.stoneStatus.GetHpRate() : 1.0f);
    SetStoneImageColor();
    // Placed material blocks carry the material's picture and none of the row's skills.
    if (const StoneData* data = parent.stoneData(); data && !parent.isPutObject) {
        // An unreadable skill list is logged and leaves this vector empty, so the stone still
        // appears, only without skills.
        std::vector<int> skills;
        try {
            skills = data->ParseSkills();
        } catch (const std::exception& e) {
            spdlog::error("stone row {}: its skills \"{}\" do not read ({}); none attached", parent.stoneIndexNum,
                          data->Skills, e.what());
        }
        for (int s : skills) {
            StoneSkillFactory::AddSkillComponent(this, s);
            // A skill may act on attaching (full hit points); the object is still bound.
        }
    }
}

void Stone::UpdateHpSlider(float rate) {
    // Stored before the bar is looked up and before clamping, so hpSliderValue reports the rate
    // given here even on an object without a bar.
    hpValue_ = rate;
    engine::GameObject* bar = hpSlider.Get();
    if (!bar) return;
    bar->SetActive(rate < 1.0f);
    if (engine::SpriteRenderer* fill = fillImage.Get()) {
        const float r = std::clamp(rate, 0.0f, 1.0f);
        engine::Transform& t = fill->gameObject()->transform();
        engine::Vector3 s = t.localScale();
        // The fill grows from the bar's left end.
        t.SetLocalScale({r, s.y, s.z});
        // The fill is one unit wide and scaled about its centre, so it must also shift left. At r
        // = 0.25 it moves by -0.375 and covers -0.5 to -0.25, the first quarter of the bar.
        t.SetLocalPosition({(r - 1.0f) * 0.5f, 0, 0});
        if (rate >= 0.5f) {
            fill->color = fullHealthColor;
        } else {
            // Below one half the rate itself is the blend weight. With the default colours a rate
            // of 0.25 gives red 0.75 and green 0.25, and a rate of 0 gives pure red.
            const engine::Color& lo = lowHealthColor;
            const engine::Color& hi = fullHealthColor;
            fill->color = {lo.r + (hi.r - lo.r) * rate, lo.g + (hi.g - lo.g) * rate, lo.b + (hi.b - lo.b) * rate,
                           lo.a + (hi.a - lo.a) * rate};
        }
    }
}

bool Stone::hpSliderShown() const {
    engine::GameObject* bar = hpSlider.Get();
    return bar && bar->activeSelf();
}

void Stone::SetStoneImageColor() {
    engine::SpriteRenderer* fog = blackImage.Get();
    if (!fog || !StoneManager::Instance()) return;
    // Looks the cell up by position alone, without asking whether it names this object as
    // GetMyParent does. A light level other than 0, 1 or 2 leaves the fog as it was.
    const StoneParent* p = StoneManager::Instance()->stoneParents.Get(parentPos_.x, parentPos_.y);
    if (!p) return;
    switch (p->colorCount) {
        case 0:
            fog->color = stoneColorBlack();
            break;
        case 1:
            fog->color = stoneColorLittleBlack();
            break;
        case 2:
            fog->color = stoneColorNormal();
            break;
        default:
            break;
    }
}

// The object sits at the stone's lower left corner and its scale equals its size, so half the
// scale leads to the centre: a size 3 stone at (10, 20) gives (11.5, 21.5).
engine::Vector3 Stone::GetMyCenterPos() const {
    engine::Vector3 p = transform().position();
    float half = transform().localScale().x * 0.5f;
    return {p.x + half, p.y + half, p.z};
}

engine::Vector3 Stone::HitTextPos() const {
    if (engine::GameObject* g = hitEffectPos.Get()) return g->transform().position();
    return GetMyCenterPos();
}

// An object without a cell or without hit points counts as dead, so callers need no separate check
// for a stone that has gone.
bool Stone::IsDead() const {
    StoneParent* p = GetMyParent();
    return !p || !p->hasStoneStatus || p->stoneStatus.hp <= 0;
}

// Unlike IsDead, this answers false when the cell or its hit points are missing.
bool Stone::IsMaxHp() const {
    StoneParent* p = GetMyParent();
    return p && p->hasStoneStatus && p->stoneStatus.hp >= p->stoneStatus.maxHp;
}

float Stone::CalcAddKillLuck(int heroLuck) const {
    const StoneData* d = myData();
    return StoneHitRules::CalcAddKillLuck(d ? d->_luck : 0, heroLuck);
}

// Destroyed cells (status 2) are refused, so healing cannot bring a stone back. The sum saturates
// before it is capped: 90 of 100 healed by 30 ends at 100, and a huge amount cannot wrap round.
void Stone::Heel(int64_t heelAmount) {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt == 2 || !p->hasStoneStatus) return;
    p->stoneStatus.hp = std::min(p->stoneStatus.maxHp, engine::math::SaturatingAdd(p->stoneStatus.hp, heelAmount));
    UpdateHpSlider(p->stoneStatus.GetHpRate());
}

void Stone::RateHeel(float heelRate) {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt == 2 || !p->hasStoneStatus) return;
    const float share = static_cast<float>(p->stoneStatus.maxHp) * heelRate;
    // The fraction is dropped: a quarter of 250 hit points is 62.5 and heals 62.
    const int64_t amount = engine::math::TruncToInt<int32_t>(share);
    p->stoneStatus.hp = std::min(p->stoneStatus.maxHp, engine::math::SaturatingAdd(p->stoneStatus.hp, amount));
    UpdateHpSlider(p->stoneStatus.GetHpRate());
}

// The caller picks the hero's value and, through a member pointer, which of his kill rates
// applies; null means a base rate of 0. Hits refused for rank or a destroyed cell return before
// being counted.
void Stone::HitByHero(bool useAttack, float HeroHitValues::*killRate) {
    StoneParent* p = GetMyParent();
    if (!p || !p->hasStoneStatus) return;
    const StoneData* data = p->stoneData();
    if (!data) return;
    SaveSlot* slot = Slot();
    const int story = slot ? slot->storyRank : 0;
    if (story < data->StoneRank || p->aliveStatusInt == 2) return;
    ++hitsTaken_;
    const HeroHitValues hero = HeroValues();
    // Widened before the subtraction and allowed to go negative, which CalcDamage takes as a hit
    // too weak to count. A value of 50 against a defence of 70 gives -20.
    const int64_t d = static_cast<int64_t>(useAttack ? hero.attack : hero.mining) - data->_def;
    const float rate = killRate ? hero.*killRate : 0.0f;
    // A successful kill roll skips CalcDamage altogether: no number is shown, no gold or
    // experience is given and the stone's own damage does not reach the hero.
    if (StoneHitRules::RollKill(rate, CalcAddKillLuck(hero.luck))) {
        BattleSe(13);
        p->stoneStatus.hp = 0;
        CheckAfterDamage();
        return;
    }
    CalcDamage(d, hero);
}

// The order matters: the hero is hurt first, even by a hit too weak to do anything, while gold and
// experience come only after the weakness check.
void Stone::CalcDamage(int64_t d, const HeroHitValues& hero) {
    const StoneData* data = myData();
    if (!data) return;
    const int stoneLuck = data->_luck;
    // 1. Some stones hurt the hero on every hit.
    if (data->Damage >= 1) {
        if (auto& f = FieldHooks::Get().heroAddDamage) f(data->Damage);
    }
    // 2.
    if (d < 0) {
        // The caution appears for about one weak hit in four, so repeated hits do not show it each
        // time. A value of exactly 0 is not weak and goes on to the roll.
        if (engine::Random::Range(0.0f, 100.0f) < 25.0f) ShowHeroText(Caution("ダメージ不足"));
        return;
    }
    SaveSlot* slot = Slot();
    // 3.
    if (hero.hasDrill) {
        // Paid for each hit that gets this far, whether or not it destroys the stone.
        if (slot) slot->AddGold(hero.goldAmount);
        if (hero.expAmount != 0 && StoneRewards::addHeroExp) StoneRewards::addHeroExp(hero.expAmount);
        if (auto& f = FieldHooks::Get().headerUpdateAtk) f();
    }
    // 4.
    const int hits = static_cast<int>(std::min<int64_t>(
        static_cast<int64_t>(hero.atkCount) + (slot ? slot->GetRareItemData(2).haveAmount : 0), 1 << 30));
    // 5 to 7.
    const StoneHitRoll roll = StoneHitRules::Roll(d, stoneLuck, hero.luck, slot ? slot->GetKokuinLevel(11) : 0);
    // Shows the amount of the single roll together with the hit count; the total is worked out
    // separately below.
    ShowNumber(HitTextPos(), roll, hits);
    // 8. One draw for all hits of the attack.
    StoneParent* p = GetMyParent();
    if (!p) return;
    const int64_t total = StoneHitRules::Total(roll.amount, hits);
    // Must be decided before the subtraction, which stops at 0 and would hide how far the total
    // went past the remaining hit points.
    const bool kills = total >= p->stoneStatus.hp;
    p->stoneStatus.hp = std::max<int64_t>(0, p->stoneStatus.hp - total);
    // An enemy felled with room to spare: the hit was several times all it ever had.
    if (kills && kind == Kind::Enemy &&
        static_cast<double>(total) >= static_cast<double>(EffectCueData::Get().overKillFactor) * static_cast<double>(p->stoneStatus.maxHp)) {
        EffectCueArgs a;
        a.pos = HitTextPos();
        a.amount = total;
        EffectCues::Play(EffectCue::OverKill, a);
    }
    CheckAfterDamage();
}

// Expects the caller to have checked the cell and its hit points. A roll of 0 or less shows a 0
// and stops there, so it brings no hit animation and no distance check.
void Stone::TakeSmallHit(const StoneHitRoll& roll) {
    if (roll.amount <= 0) {
        if (EffectCanvas* fx = EffectCanvas::Instance()) fx->ShowDamageText(HitTextPos(), 0, 1);
        return;
    }
    ShowNumber(HitTextPos(), roll, 1);
    StoneParent* p = GetMyParent();
    if (!p) return;
    p->stoneStatus.hp = std::max<int64_t>(0, p->stoneStatus.hp - roll.amount);
    CheckAfterDamage();
}

// The hit is counted before the roll, so one that deals nothing still adds to hitsTaken. The hook
// works out the damage from the row alone; this object only applies it.
void Stone::SyurikenDamage() {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt == 2 || !p->hasStoneStatus) return;
    const StoneData* data = p->stoneData();
    SaveSlot* slot = Slot();
    if (!data || (slot ? slot->storyRank : 0) < data->StoneRank) return;
    ++hitsTaken_;
    auto& hook = FieldHooks::Get().shurikenDamage;
    TakeSmallHit(hook ? hook(*data) : StoneHitRoll{});
}

void Stone::SeireDamage() {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt == 2 || !p->hasStoneStatus) return;
    const StoneData* data = p->stoneData();
    SaveSlot* slot = Slot();
    if (!data || (slot ? slot->storyRank : 0) < data->StoneRank) return;
    ++hitsTaken_;
    auto& hook = FieldHooks::Get().seireDamage;
    TakeSmallHit(hook ? hook(*data) : StoneHitRoll{});
}

// Ignores defence, luck and the hero's story rank, but rows of rank 100 and above are immune.
// Negative damage counts as 0, so it cannot heal.
void Stone::KoteiDamage(int64_t damage) {
    StoneParent* p = GetMyParent();
    if (!p || !p->IsStanding() || !p->hasStoneStatus) return;
    const StoneData* data = p->stoneData();
    if (data && data->StoneRank >= 100) return;
    ++hitsTaken_;
    const int64_t taken = std::max<int64_t>(0, damage);
    if (EffectCanvas* fx = EffectCanvas::Instance()) fx->ShowDamageText(HitTextPos(), taken, 1);
    // Looked up again after the effect call instead of trusting the earlier pointer.
    p = GetMyParent();
    if (!p) return;
    p->stoneStatus.hp = std::max<int64_t>(0, p->stoneStatus.hp - taken);
    CheckAfterDamage();
}

// Hit methods call this last, because the object may already have been given up when it returns.
void Stone::CheckAfterDamage() {
    StoneParent* p = GetMyParent();
    if (!p) return;
    if (p->stoneStatus.hp <= 0) {
        DestroyStone();
        return;
    }
    // The bar first: clearing below hands the object back, and nothing touches it then.
    UpdateHpSlider(p->stoneStatus.GetHpRate());
    engine::Vector3 hero;
    if (StoneManager::HeroPosition(hero)) {
        float dx = hero.x - static_cast<float>(p->myPos.x);
        float dy = hero.y - static_cast<float>(p->myPos.y);
        // Measured from the origin cell, not the stone's centre. With the hero at (30, 26) and the
        // cell at (10, 10) the distance is about 25.6, so the stone is cleared; exactly 25 keeps
        // it.
        if (std::sqrt(dx * dx + dy * dy) > 25.0f) {
            p->ClearStone();
            return;
        }
    }
    HitPunchAnim();
}

void Stone::HitPunchAnim() {
    engine::SpriteRenderer* img = stoneImage.Get();
    if (!img) return;
    // A punch still running is stopped and the scale refitted before the base is read. Otherwise
    // quick hits would take a half-swollen picture as their base, and the stone would end at the
    // wrong size.
    if (hitSeq_) {
        hitSeq_->Kill();
        hitSeq_.reset();
    }
    engine::GameObject* g = img->gameObject();
    g->transform().SetLocalScale({1, 1, 1});
    StoneSprites::FitToCell(*img);
    const engine::Vector3 base = g->transform().localScale();
    engine::Ref<engine::GameObject> target(g);
    hitSeq_ = engine::Tweens::PunchScale(g, {0.25f * base.x, 0.25f * base.y, 0}, 0.1f, 1, 1.0f);
    // Holds a Ref, not the raw pointer, so finishing after the picture is gone does nothing.
    hitSeq_->OnComplete([target, base] {
        if (engine::GameObject* o = target.Get()) o->transform().SetLocalScale(base);
    });
}

void Stone::AddSkill(engine::Component* skill) {
    if (skill) attachedSkills.emplace_back(skill);
}

void Stone::RemoveAllSkills() {
    for (auto& r : attachedSkills) {
        // Entries are Refs, so a skill that has already been destroyed is simply passed over.
        if (engine::Component* c = r.Get()) engine::GameObject::Destroy(c);
    }
    attachedSkills.clear();
}

// Needs the cell still bound and its size intact, so it has to run before DestroyBase, which
// resets the size to 1 and drops the link to this object.
void Stone::DestroyEffects(int lightRadius, int battleSound) {
    StoneParent* p = GetMyParent();
    if (!p) return;
    const int n = p->mySize > 0 ? p->mySize : 1;
    engine::Vector3 at = stoneImage ? stoneImage->transform().position() : GetMyCenterPos();
    EffectCanvas::ShowHitEffect(at, static_cast<float>(n) * 0.5f);
    if (StoneManager* m = StoneManager::Instance()) m->ChangeColorAroundStones(*p, lightRadius);
    if (battleSound >= 0) BattleSe(battleSound);
}

void Stone::DestroyStone() { DestroyBase(); }

// Handles only the cell and the save data; giving up the object is left to Release.
void Stone::DestroyBase() {
    StoneParent* p = GetMyParent();
    StoneManager* m = StoneManager::Instance();
    // A cell already at status 2 is refused, so a second call cannot count the same destruction
    // twice.
    if (!p || !m || p->aliveStatusInt > 1) return;
    SaveSlot* slot = Slot();
    if (slot && !p->isPutObject) {
        if (const StoneData* data = p->stoneData()) {
            // Placed blocks and rows with a negative SaveNumber are left out of the destroyed
            // count.
            if (data->SaveNumber >= 0) slot->GetStoneData(data->SaveNumber).destroyAmount += 1;
        }
    }
    // Position and size are copied because the loop below overwrites the origin cell as well. A
    // size 3 stone at (4, 7) resets the nine cells from (4, 7) to (6, 9).
    engine::Vector2Int o = p->myPos;
    int n = p->mySize;
    if (n > 1) {
        // Every cell of the square becomes an empty 1 x 1 origin.
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (StoneParent* c = m->stoneParents.Get(o.x + i, o.y + j)) {
                    *c = StoneParent({o.x + i, o.y + j}, {o.x + i, o.y + j}, 1, -1, false);
                }
            }
        }
        p = m->stoneParents.Get(o.x, o.y);
    }
    // Set after the reset, which would otherwise wipe it out.
    p->aliveStatusInt = 2;
    if (auto& f = FieldHooks::Get().removeHeroTarget) f(o);
    // From here GetMyParent answers null for this object, so IsDead is true and further hits have
    // no effect.
    p->myStone.Reset();
    if (slot) slot->isChangeStoneData = true;
}

void Stone::Unbind() {
    bound_ = false;
    parentPos_ = {-1, -1};
}

// Skills and the animation go first, so neither can act on an object the pool has lent to another
// cell. Unbinding comes before the pool gets it back for the same reason.
void Stone::Release() {
    RemoveAllSkills();
    if (hitSeq_) {
        hitSeq_->Kill();
        hitSeq_.reset();
    }
    Unbind();
    // Only plain blocks that know their pool are reused; chests, enemies and blocks without a pool
    // are destroyed.
    if (kind == Kind::Normal && objectPool) {
        objectPool->Release(this);
        return;
    }
    engine::GameObject::Destroy(gameObject());
}

void Stone::DisableStone() { Release(); }

engine::GameObject* Stone::Build(Kind kind, engine::GameObject* parent) {
    // Indexed by the Kind value, so the names must stay in the order of the enum.
    static const char* names[] = {"Stone_Normal", "Stone_Tresure", "Stone_Enemy"};
    engine::GameObject* go = engine::GameObject::Create(names[static_cast<int>(kind)], parent);
    Stone* s = nullptr;
    switch (kind) {
        case Kind::Normal:
            s = go->AddComponent<Stone_Normal>();
            break;
        case Kind::Tresure:
            s = go->AddComponent<Stone_Tresure>();
            break;
        case Kind::Enemy:
            s = go->AddComponent<Stone_Enemy>();
            break;
    }
    s->kind = kind;
    engine::GameObject* image = engine::GameObject::Create("StoneImage", go);
    image->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    s->stoneImage = image->AddComponent<engine::SpriteRenderer>();
    // Sorting orders stack the parts: stone 0, fog 1, bar back 2, fills 3. The bars therefore stay
    // readable on a stone hidden by fog.
    s->stoneImage->sortingOrder = 0;
    engine::GameObject* fog = engine::GameObject::Create("BlackImage", go);
    fog->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    s->blackImage = fog->AddComponent<engine::SpriteRenderer>();
    s->blackImage->sprite = StoneSprites::White();
    s->blackImage->sortingOrder = 1;
    StoneSprites::FitToCell(*s->blackImage);
    // The hit-point bar along the stone's foot: a dark back and a coloured fill.
    engine::GameObject* bar = engine::GameObject::Create("HpSlider", go);
    bar->transform().SetLocalPosition({0.5f, 0.1f, 0.0f});
    engine::GameObject* back = engine::GameObject::Create("Background", bar);
    auto* backImg = back->AddComponent<engine::SpriteRenderer>();
    backImg->sprite = BarSprite("Effect/hp_bar_back");
    backImg->sortingOrder = 2;
    back->transform().SetLocalScale({0.84f, 0.14f, 1.0f});
    // This holder carries the bar's real size, which lets UpdateHpSlider set the fill's own x
    // scale straight from the rate, 0 to 1.
    engine::GameObject* fillHolder = engine::GameObject::Create("FillArea", bar);
    fillHolder->transform().SetLocalScale({0.8f, 0.1f, 1.0f});
    engine::GameObject* fill = engine::GameObject::Create("Fill", fillHolder);
    auto* fillImg = fill->AddComponent<engine::SpriteRenderer>();
    fillImg->sprite = BarSprite("Effect/hp_bar_fill");
    fillImg->sortingOrder = 3;
    s->fillImage = fillImg;
    s->hpSlider = bar;
    // Starts hidden; UpdateHpSlider shows it once the rate falls below 1.
    bar->SetActive(false);
    if (auto* enemy = dynamic_cast<Stone_Enemy*>(s)) {
        // The attack timer's bar along the top.
        engine::GameObject* atk = engine::GameObject::Create("AtkSlider", go);
        atk->transform().SetLocalPosition({0.5f, 0.95f, 0.0f});
        atk->transform().SetLocalScale({0.8f, 0.06f, 1.0f});
        engine::GameObject* atkFill = engine::GameObject::Create("Fill", atk);
        auto* atkImg = atkFill->AddComponent<engine::SpriteRenderer>();
        atkImg->sprite = BarSprite("Effect/hp_bar_fill");
        atkImg->color = engine::Color{1.0f, 0.6f, 0.1f, 1.0f};
        atkImg->sortingOrder = 3;
        enemy->atkSlider = atk;
        enemy->atkFill = atkImg;
        atk->SetActive(false);
    }
    engine::GameObject* textPos = engine::GameObject::Create("HitEffectPos", go);
    // Placed in the stone's own units, so it scales along: on a size 2 stone the numbers appear
    // 1.6 units above the origin.
    textPos->transform().SetLocalPosition({0.5f, 0.8f, 0.0f});
    s->hitEffectPos = textPos;
    return go;
}

}  // namespace game
