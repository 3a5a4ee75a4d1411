/*
 * Routes the enemies' questions about the hero and the damage they deal through the replaceable
 * field hooks. An unset hook reads as not paused, not dead or no position, and damage then goes
 * nowhere.
 */
#include "field/stones/EnemyAttackRules.h"

#include "field/stones/FieldHooks.h"

namespace game {

bool EnemyAttackRules::Paused() {
    auto& f = FieldHooks::Get().somePanelOpen;
    return f && f();
}

bool EnemyAttackRules::HeroDead() {
    auto& f = FieldHooks::Get().heroIsDead;
    return f && f();
}

std::optional<engine::Vector3> EnemyAttackRules::HeroImagePosition() {
    auto& f = FieldHooks::Get().heroImagePosition;
    // The plain hero position stands in only when the picture hook is unset; an installed hook
    // that answers none is taken at its word.
    if (f) return f();
    auto& p = FieldHooks::Get().heroPosition;
    return p ? p() : std::nullopt;
}

int64_t EnemyAttackRules::Damage(int64_t atk, int64_t factor) { return engine::math::SaturatingMul(atk, factor); }

void EnemyAttackRules::HurtHero(int64_t atk, int64_t factor) { HurtHeroBy(Damage(atk, factor)); }

void EnemyAttackRules::HurtHeroBy(int64_t damage) {
    if (auto& f = FieldHooks::Get().heroAddDamage) f(damage);
}

}  // namespace game
