#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The shops' pictures: the crystal (the premium currency's icon) and the shopkeeper who
// stands on the home cave's surface.
class ShopPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image Crystal();
    static Image Shopkeeper();
};

}  // namespace assetgen
