#pragma once

namespace velmora {

// Connects the effects, the drops and the stone rewards with the hero: the point drops
// fly to, his speed and caption, his luck and fishing for the rewards, experience, and
// the hero's level-up and damage-number seams.
struct DigLoopHooks {
    static void Install();
    static void Uninstall();
};

}  // namespace velmora
