#pragma once

namespace game {

// Connects the stones, enemies and projectiles with the hero: the values his drill's
// hits read, the shuriken and spirit rolls, damage to him, his state, picture position
// and caption, the header refresh of a hit, the target list and the boss warning.
struct HeroAttackHooks {
    static void Install();
    static void Uninstall();
};

}  // namespace game
