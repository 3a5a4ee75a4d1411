/*
 * Handles an enemy stone from its appearance to its defeat. Init prepares the attack bar and the
 * melee component and, for a boss, starts the boss music and warning. AddDamage passes the hero's
 * hit on with the matching kill rate, and DestroyStone plays the effects, gives the rewards and
 * ends in DisableStone. The boss flag set in Init links these steps: it selects the cues and tells
 * DisableStone whether music and warning must be undone.
 */
#include "field/stones/Stone_Enemy.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/masterdata/StoneData.h"
#include "core/save/SaveModel.h"
#include "core/ui/LocalizationManager.h"
#include "core/util/DropSozaiManager.h"
#include "engine/runtime/GameObject.h"
#include "field/effects/EffectCues.h"
#include "field/map/MapMaster.h"
#include "field/stones/EnemyAtkManager.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneHitRules.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "field/stones/StoneRewards.h"
#include "field/stones/StoneSprites.h"

namespace game {

void Stone_Enemy::Init(StoneParent& parent) {
    Stone::Init(parent);
    const StoneData* row = parent.stoneData();
    isBoss_ = row && row->Category == BOSS;
    ShowAtkSlider(false);
    SetAtkSliderValue(0);
    // The melee attack lives on this object and goes with it.
    EnemyAtkManager* atk = gameObject()->GetComponent<EnemyAtkManager>();
    if (!atk) atk = gameObject()->AddComponent<EnemyAtkManager>();
    atk->ManagerInit(parent);
    PlayCue(isBoss_ ? EffectCue::BossAppear : EffectCue::EnemyAppear);
    if (isBoss_) {
        FieldHooks& h = FieldHooks::Get();
        if (h.showHeroText) {
            LocalizationManager* l = LocalizationManager::Instance();
            h.showHeroText(l ? l->GetLocalizedCautionValue("ボスの気配") : std::string());
        }
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(11);
        if (h.showBossWarning) h.showBossWarning();
    }
}

void Stone_Enemy::AddDamage() {
    StoneParent* p = GetMyParent();
    const int category = p ? p->category() : -1;
    // A pointer to a member selects which of the hero's kill rates HitByHero applies. Any category
    // other than boss or enemy, or a missing cell, passes null.
    float HeroHitValues::*rate = category == BOSS    ? &HeroHitValues::bossKillRate
                                 : category == ENEMY ? &HeroHitValues::enemyKillRate
                                                     : nullptr;
    HitByHero(true, rate);
    // Still shown after the hit (not destroyed, not cleared): the picture flashes.
    if (bound()) PlayCue(EffectCue::EnemyHit);
}

void Stone_Enemy::PlayCue(EffectCue cue) {
    EffectCueArgs a;
    a.pos = transform().position();
    // A size of zero or less counts as 1, so the effect never gets an empty or negative scale.
    const float n = static_cast<float>(mySize() > 0 ? mySize() : 1);
    a.size = {n, n, 1};
    a.image = stoneImage.Get();
    a.obj = gameObject();
    EffectCues::Play(cue, a);
}

void Stone_Enemy::RaiseStoryRank(int storyRank) {
    if (!SaveModel::Instance()) return;
    SaveSlot& slot = SaveModel::Instance()->GetNowSaveSlot();
    // The rank only rises: at rank 5, a row with 3 changes nothing and a row with 7 makes it 7.
    if (slot.storyRank < storyRank) slot.storyRank = storyRank;
}

void Stone_Enemy::DestroyStone() {
    StoneParent* p = GetMyParent();
    // A stone without a cell, or whose status is already above 1, gives no effects or rewards.
    if (!p || p->aliveStatusInt > 1) return;
    const StoneData* row = p->stoneData();
    // Row, size and position are taken before DestroyBase and Release, and the rewards below work
    // from these values.
    const int stoneRow = p->stoneIndexNum;
    const int n = p->mySize > 0 ? p->mySize : 1;
    const engine::Vector3 pos = transform().position();
    PlayCue(isBoss_ ? EffectCue::BossDefeated : EffectCue::EnemyDefeated);
    DestroyEffects(1, 12);
    if (row) {
        StoneRewards::DropItem(*row, stoneRow, n, pos);
        StoneRewards::DropGold();
        StoneRewards::DropExp(*row, n);
        // A negative BigDrop means no extra drop, while 0 is a valid value.
        if (row->BigDrop >= 0) {
            const engine::Vector3 at = StoneRewards::GetMyCenterPosWithRandom(pos, n);
            if (DropSozaiManager* m = StoneRewards::DropManager()) m->CreateDropSozai({at.x, at.y}, 0, row->BigDrop, 15);
        }
        RaiseStoryRank(row->StoryRank);
    }
    // Comes after the rewards. DisableStone must be last, because it clears the boss flag that the
    // defeat cue above still needs and then releases the stone.
    DestroyBase();
    DisableStone();
}

void Stone_Enemy::DisableStone() {
    if (isBoss_) {
        // Cleared first, so a repeated call does not restart the map music or hide the warning
        // again.
        isBoss_ = false;
        StoneManager* sm = StoneManager::Instance();
        if (MapMaster* map = sm ? sm->currentMap.Get() : nullptr) map->PlayMapBGM();
        if (auto& f = FieldHooks::Get().hideBossWarning) f();
    }
    Release();
}

void Stone_Enemy::ShowAtkSlider(bool shown) {
    if (engine::GameObject* g = atkSlider.Get()) {
        if (g->activeSelf() != shown) g->SetActive(shown);
    }
}

bool Stone_Enemy::atkSliderShown() const {
    engine::GameObject* g = atkSlider.Get();
    return g && g->activeSelf();
}

// Keeps the value as given for atkSliderValue, but draws it limited to 0 to 1. The shift holds the
// left edge still as the fill shrinks: 0.25 gives width 0.25 and x -0.375, so the edge stays at
// -0.5.
void Stone_Enemy::SetAtkSliderValue(float v) {
    atkValue_ = v;
    if (engine::SpriteRenderer* fill = atkFill.Get()) {
        const float r = std::clamp(v, 0.0f, 1.0f);
        engine::Transform& t = fill->gameObject()->transform();
        t.SetLocalScale({r, 1, 1});
        t.SetLocalPosition({(r - 1.0f) * 0.5f, 0, 0});
    }
}

}  // namespace game
