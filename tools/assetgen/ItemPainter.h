#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The item screens' pictures: the highlight that flares behind the golden box's
// revealed enchantment.
class ItemPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image RevealHighlight();
};

}  // namespace assetgen
