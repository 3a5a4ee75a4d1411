#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

// The status menu's pictures: the frame of an accessory box, the locked slot's unlock
// button, the cover of a locked artifact, the glow behind the free points, and one marker
// per item boost (10 mining, 11 drop, 12 speed, 13 experience).
class StatusPainter {
public:
    struct Picture {
        std::string name;
        Image image;
    };
    static std::vector<Picture> All();

    static Image BoxFrame();
    static Image UnlockButton();
    static Image ArtifactCover();
    static Image AttentionEffect();
    static Image BuffMarker(int item);
};

}  // namespace assetgen
