#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The pictures of travel (folder "Travel"): the warp veil, the stairs home, the arrow
// home, the camp fire, the warp marker, the death panel's frame and the highlight behind
// a five-times present. Drawn from formulas only, so every run gives the same bytes.
class TravelPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image Veil();
    static Image Stairs();
    static Image Arrow();
    static Image Camp();
    static Image WarpMarker();
    static Image DeadPanel();
    static Image PresentHighlight();
};

}  // namespace assetgen
