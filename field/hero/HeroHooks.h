#pragma once
// The hooks other modules call the hero through: the master-data load sequence, the
// start-up flow, the screen frame, the field and the save model. Install() fills them
// all with calls on Hero::Instance() (null-safe); Uninstall() empties them again.
namespace engine {
class World;
}

namespace game {

struct HeroHooks {
    static void Install();
    static void Uninstall();
};

}  // namespace game
