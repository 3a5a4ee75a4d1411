#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The pictures of the field's effects (folder "Effect"): hit spark, appearance ring,
// magic circle, level-up glow, chest burst, boss explosion, summon swirl and heal
// sparkle. Drawn from formulas only, so every run gives the same bytes.
class EffectPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image Hit();
    static Image Appear();
    static Image MagicCircle();
    static Image LevelUp();
    static Image TresureOpen();
    static Image BossDeath();
    static Image Summon();
    static Image Heal();
};

}  // namespace assetgen
