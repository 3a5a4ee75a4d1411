/*
 * Fills the function slots of the drop, effect, reward and hero classes with lambdas that reach
 * the hero or the effect canvas. Each lambda looks its object up when it is called and keeps no
 * pointer, so Install can run before the hero exists, and a rebuilt hero is picked up without
 * installing again. Without the object, a query gives an empty or default value and an action does
 * nothing.
 */
#include "app/DigLoopHooks.h"

#include "field/effects/DropSozai.h"
#include "field/effects/EffectCanvas.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroSeams.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneRewards.h"

namespace velmora {

using game::Hero;

void DigLoopHooks::Install() {
    auto& drops = game::DropSozai::hooks;
    drops.heroCenter = []() -> std::optional<engine::Vector3> {
        Hero* h = Hero::Instance();
        if (!h) return std::nullopt;
        if (engine::GameObject* c = h->heroCenterPos.Get()) return c->transform().position();
        // Without a centre object the point is half a unit right and up from the hero's own
        // position, so a hero at (3, 4) gives (3.5, 4.5).
        return h->gameObject()->transform().position() + engine::Vector3{0.5f, 0.5f, 0};
    };
    drops.heroMoveSpeed = [] {
        Hero* h = Hero::Instance();
        game::HeroMoveManager* m = h ? h->heroMoveManager.Get() : nullptr;
        return m ? m->GetHeroMoveSpeed() : 0.0f;
    };
    drops.showHeroText = [](const std::string& text) {
        Hero* h = Hero::Instance();
        if (game::HeroDisplayText* d = h ? h->heroDisplayText.Get() : nullptr) d->ShowText(text);
    };
    game::EffectCanvas::heroPosition = []() -> std::optional<engine::Vector3> {
        if (Hero* h = Hero::Instance()) return h->gameObject()->transform().position();
        return std::nullopt;
    };

    game::StoneRewards::heroValues = [] {
        game::StoneRewards::HeroValues v;
        Hero* h = Hero::Instance();
        if (game::HeroStatusManager* s = h ? h->heroStatusManager.Get() : nullptr) {
            // Both stats are read together; with no status manager, v keeps the defaults of
            // HeroValues.
            v.luck = s->currentStatus[game::HeroStatusManager::Luck];
            v.fishing = s->currentStatus[game::HeroStatusManager::Fishing];
        }
        return v;
    };
    game::StoneRewards::addHeroExp = [](int64_t gain) {
        if (Hero* h = Hero::Instance()) h->AddHeroExp(gain);
    };

    game::HeroSeams::levelUpEffect = [] {
        if (game::EffectCanvas* fx = game::EffectCanvas::Instance()) fx->LevelUpEffect();
    };
    game::HeroSeams::showHeroDamageText = [](int amount, engine::Vector3 pos) {
        if (game::EffectCanvas* fx = game::EffectCanvas::Instance()) fx->ShowHeroDamageText(pos, amount, 1);
    };
}

void DigLoopHooks::Uninstall() {
    // The drop hooks go back through their owner's reset; the other slots are simply emptied.
    game::DropSozai::ResetHooks();
    game::EffectCanvas::heroPosition = nullptr;
    game::StoneRewards::heroValues = nullptr;
    game::StoneRewards::addHeroExp = nullptr;
    game::HeroSeams::levelUpEffect = nullptr;
    game::HeroSeams::showHeroDamageText = nullptr;
}

}  // namespace velmora
