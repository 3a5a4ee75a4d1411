#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The pictures of fishing (folder "Fishing"): the float bobbing on the water, the float
// pulled under by a bite, and the splash of a catch. Drawn from formulas only.
class FishingPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image Uki();
    static Image HitUki();
    static Image GetEffect();
};

}  // namespace assetgen
