#pragma once
// The scenes of the road to the first map: the title (build index 0), "Prologue" and
// "Load", laid out in code for a portrait phone screen.
#include <functional>
#include <string>

#include "engine/runtime/Seam.h"

namespace engine {
class World;
}

namespace game {

struct StartupScenes {
    static inline const std::string TITLE = "Title";
    static inline const std::string PROLOGUE = "Prologue";
    static inline const std::string LOAD = "Load";

    // Makes the persistent objects the title works with (save model, stored-field
    // store, server client, sound, string tables, back key with the quit confirmation's
    // template, banner) unless they exist.
    static void EnsureTitleServices();
    // Installed by the app: makes the hub, the master data and the hero unless they
    // exist (the load scene and every map need them).
    static engine::Seam<void()> ensureGameServices;

    static void BuildTitle();
    static void BuildPrologue();
    static void BuildLoad();
    static void Register(engine::World& world);
};

}  // namespace game
