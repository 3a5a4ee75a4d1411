#pragma once
// What enemies, skills and projectiles share: the pause flag, the hero's state and
// position, and damage to him computed in 64 bits.
#include <cstdint>
#include <optional>

#include "engine/runtime/Math.h"

namespace game {

class EnemyAttackRules {
public:
    // A panel is open: enemies, skills and projectiles wait.
    static bool Paused();
    static bool HeroDead();
    // Where the hero's picture stands, if there is a hero.
    static std::optional<engine::Vector3> HeroImagePosition();
    // _atk x factor in 64 bits, saturating; the hero's intake saturates it to its range.
    static int64_t Damage(int64_t atk, int64_t factor);
    static void HurtHero(int64_t atk, int64_t factor);
    static void HurtHeroBy(int64_t damage);
};

}  // namespace game
