#pragma once

#include <vector>

#include "tools/assetgen/BattlePainter.h"
#include "tools/assetgen/Image.h"

namespace assetgen {

// The bomb pictures (folder "Effect"): the dropped bomb with its lit fuse, and the blast.
class BombPainter {
public:
    static std::vector<BattlePainter::Picture> All();

    static Image Bomb();
    static Image Blast();
};

}  // namespace assetgen
