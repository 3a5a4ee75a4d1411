#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"

namespace game {

// The entry points of a scene: puts the hero and the camera on the entry the hero's
// start number names (the first one when that number is past the list), then resets
// the number. Run by whatever the scene binds to it.
class StartPointParent : public engine::Component {
public:
    std::vector<engine::Vector2> startPointList;

    // The hero's start number (its owner installs these).
    static engine::Seam<int()> getMapStartNumber;
    static engine::Seam<void(int)> setMapStartNumber;

    void ParentInit();
};

}  // namespace game
