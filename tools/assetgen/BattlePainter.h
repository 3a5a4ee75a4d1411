#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The pictures of the fight (folder "Effect"): the hero's spirit and shuriken, the
// enemies' projectiles (red shot, swelling shot, homing shot, hammer) and the two parts of
// a stone's hit-point bar. Drawn from formulas only.
class BattlePainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image Seire();
    static Image Syuriken();
    static Image RedBullet();
    static Image BrewBullet();
    static Image Bullet10();
    static Image Hanmer();
    static Image BarBack();
    static Image BarFill();
};

}  // namespace assetgen
