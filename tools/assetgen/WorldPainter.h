#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The pictures of the elf, the vault portal, the under-map entrance, the time-attack point,
// the course goal and the course timer (folder "World"), 32 x 32, drawn from shapes only.
class WorldPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image Elf();
    static Image VaultPortal();
    static Image UnderMapEntrance();
    static Image TimeAttackPoint();
    static Image RaceGoal();
    static Image RaceTimer();
};

}  // namespace assetgen
