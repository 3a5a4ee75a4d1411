/*
 * Fills the field's hook table with functions that read or change the hero, so that stones and
 * projectiles can work with him through FieldHooks alone. The functions hold no pointer to him:
 * they look up the hero or the hub when called and cope with its absence. Install can therefore
 * run before the hero exists, and the hooks keep working when he is replaced.
 */
#include "field/hero/HeroAttackHooks.h"

#include "core/masterdata/StoneData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneHitRules.h"

namespace game {

namespace {

HeroStatusManager* Status() {
    Hero* h = Hero::Instance();
    return h ? h->heroStatusManager.Get() : nullptr;
}

int Kokuin11() {
    SaveSlot* s = FrameHooks::Slot();
    return s ? s->GetKokuinLevel(11) : 0;
}

// Takes a snapshot of what a hit needs at the moment of the call. Without a hero or a status
// manager there is no value at all, which the callers must test. Without a drill the drill fields
// keep the defaults of HeroHitValues and hasDrill tells the difference.
std::optional<HeroHitValues> HitValues() {
    Hero* h = Hero::Instance();
    HeroStatusManager* s = Status();
    if (!h || !s) return std::nullopt;
    HeroHitValues v;
    v.mining = s->currentStatus[HeroStatusManager::Mining];
    v.attack = s->currentStatus[HeroStatusManager::Attack];
    v.luck = s->currentStatus[HeroStatusManager::Luck];
    v.stoneKillRate = s->stoneKillRate;
    v.enemyKillRate = s->enemyKillRate;
    v.bossKillRate = s->bossKillRate;
    if (HeroAtkManager* a = h->heroAtkManager.Get()) v.atkCount = a->GetAtkCount();
    if (const DrillSaveData* d = s->GetCurrentDrill()) {
        v.hasDrill = true;
        v.goldAmount = d->goldAmount;
        v.expAmount = d->expAmount;
        v.syurikenLevel = d->syurikenLevel;
    }
    return v;
}

}  // namespace

void HeroAttackHooks::Install() {
    FieldHooks& fh = FieldHooks::Get();
    fh.heroHitValues = HitValues;
    // Shuriken power comes from the attack status and the drill's shuriken level, while the
    // spirits below use mining and attack. Both share the same roll, and both return an empty roll
    // when there is no hero.
    fh.shurikenDamage = [](const StoneData& row) -> StoneHitRoll {
        auto v = HitValues();
        if (!v) return {};
        return StoneHitRules::RollSmallHit(StoneHitRules::ShurikenPower(v->attack, v->syurikenLevel), row, v->luck,
                                           Kokuin11());
    };
    fh.seireDamage = [](const StoneData& row) -> StoneHitRoll {
        auto v = HitValues();
        if (!v) return {};
        return StoneHitRules::RollSmallHit(StoneHitRules::SeirePower(v->mining, v->attack), row, v->luck, Kokuin11());
    };
    // A damage of 3,000,000,000 arrives as 2,147,483,647 rather than wrapping to a negative
    // number.
    fh.heroAddDamage = [](int64_t damage) {
        // The intake takes an int: wide damage saturates into its range.
        if (HeroStatusManager* s = Status()) s->AddDamage(engine::math::SaturatingToInt(damage));
    };
    fh.heroIsDead = [] {
        Hero* h = Hero::Instance();
        HeroStatusManager* s = Status();
        // The hero and his status manager each keep a death state; either one is enough, so he
        // counts as dead even while just one of them is set.
        return (h && h->isDead) || (s && s->isDead());
    };
    fh.heroImagePosition = []() -> std::optional<engine::Vector3> {
        Hero* h = Hero::Instance();
        if (!h) return std::nullopt;
        // The attack lunge moves the character picture inside imageParent, not imageParent itself,
        // so this position does not jump during a swing. The hero's root is the fallback.
        if (engine::GameObject* i = h->imageParent.Get()) return i->transform().position();
        return h->gameObject()->transform().position();
    };
    // A caption over the hero (a stone out of rank, a fishing spot without a rod).
    fh.showHeroText = [](const std::string& text) {
        Hero* h = Hero::Instance();
        if (HeroDisplayText* d = h ? h->heroDisplayText.Get() : nullptr) d->ShowText(text);
    };
    fh.headerUpdateAtk = [] {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (HeaderPanel* p = hub ? hub->headerPanel.Get() : nullptr) p->HeaderUpdate_Atk();
    };
    fh.removeHeroTarget = [](engine::Vector2Int cell) {
        Hero* h = Hero::Instance();
        if (HeroAtkManager* a = h ? h->heroAtkManager.Get() : nullptr) a->RemoveTarget(cell);
    };
    // Captured by copy in the two hooks below, since this local is gone once Install returns.
    auto bossWarning = [](bool on) {
        CommonCanvas* hub = CommonCanvas::Instance();
        if (engine::GameObject* g = hub ? hub->bossNearEffectObject.Get() : nullptr) g->SetActive(on);
    };
    fh.showBossWarning = [bossWarning] { bossWarning(true); };
    // Unlike the other hooks, which are overwritten, a handler that is already set here is kept.
    if (!fh.hideBossWarning) fh.hideBossWarning = [bossWarning] { bossWarning(false); };
}

// Sets the hooks listed here to null, so the field has to test them before a call until Install
// runs again.
void HeroAttackHooks::Uninstall() {
    FieldHooks& fh = FieldHooks::Get();
    fh.heroHitValues = nullptr;
    fh.shurikenDamage = nullptr;
    fh.seireDamage = nullptr;
    fh.heroAddDamage = nullptr;
    fh.heroIsDead = nullptr;
    fh.heroImagePosition = nullptr;
    fh.headerUpdateAtk = nullptr;
    fh.showHeroText = nullptr;
    fh.removeHeroTarget = nullptr;
    fh.showBossWarning = nullptr;
}

}  // namespace game
