#pragma once
// A stretch of late-game play for the frame-cost benchmark. A save folder of a late-game
// hero is written through the game's own save code (story rank 12, a high level with his
// status points allotted, the strongest released digging drill and weapon in his slots,
// gate crystals); then the game boots as main() makes it, headless on the fake 60 fps
// clock, enters the home map from the title, walks into the gate and picks a late gate map
// on the gate's panel as a player does. On that map he first digs down to its crowd (the
// view-sized window holding the most enemies; not measured), then the stretch measured
// begins: the nearest enemy sought with the drill in hand and fought with the weapon, the
// next crowd once none is near. A fall is met by the revival.
//
// Like the scripted player he presses only what a finger presses (the floating stick,
// buttons by name) and reads the game's state without changing it once it runs.
#include <cstdint>
#include <filesystem>
#include <string>

namespace benchplay {

struct LateMapOptions {
    uint64_t seed = 7;
    int map = 49;               // a gate map of story rank 10 or more
    double seconds = 90;        // game time measured on the map
    std::filesystem::path dir;  // save folder and server records; made fresh, removed by the caller
};

struct LateMapResult {
    std::string error;             // empty when the stretch was played to its end
    int64_t frames = 0;            // frames of the measured stretch
    double frameWallSeconds = 0;   // wall time spent inside the game's frames
    double wallSeconds = 0;        // wall time of the whole stretch, the driver's planning too
    double enemiesInViewMean = 0;  // standing enemies and bosses inside the camera's view
    int enemiesInViewMax = 0;
    int crowd = 0;            // enemies in the view-sized window he dug to before the stretch
    int64_t enemiesDown = 0;  // enemies defeated in the stretch
    int64_t stonesDug = 0;    // every stone broken in the stretch, enemies too
    int deaths = 0;
    int level = 0;  // the hero's level and story rank on the map
    int storyRank = 0;
};

LateMapResult PlayLateMap(const LateMapOptions& options);

}  // namespace benchplay
