#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/EffectPainter.h"

namespace assetgen {

// The pictures of the enchant draws (folder "Enchant"): the box's plinth, its shadow,
// the rainbow behind a six-star enchant, the fire of an opening box and the card an
// opened enchant sits on. Drawn from formulas only, so every run gives the same bytes.
class EnchantPainter {
public:
    static std::vector<EffectPainter::Picture> All();

    static Image Box();
    static Image Shadow();
    static Image RainbowBG();
    static Image Fire();
    static Image EnchantBG();
};

}  // namespace assetgen
