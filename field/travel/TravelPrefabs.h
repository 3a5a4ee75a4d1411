#pragma once
// The map-object templates of travel, by the names the map scene data use: the stairs
// ("BackHomeKaidan"), the arrow ("BackHomeYazirushi"), the camp ("Camp"), the warp
// sweeper ("WarpSweeper") and the warp marker ("WarpPoint").
#include <string>

namespace game {

struct TravelPrefabs {
    static inline const std::string STAIRS = "BackHomeKaidan";
    static inline const std::string ARROW = "BackHomeYazirushi";
    static inline const std::string CAMP = "Camp";
    static inline const std::string SWEEPER = "WarpSweeper";
    static inline const std::string MARKER = "WarpPoint";
    // Registers those not registered yet.
    static void Register();
};

}  // namespace game
