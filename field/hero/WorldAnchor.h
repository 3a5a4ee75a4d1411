#pragma once
// A UI rect that follows a world object on the screen.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

// Keeps its rect's centre on the screen position of a world object (anchored at the
// canvas' bottom-left corner). Runs after the ordinary behaviours.
class WorldAnchor : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    void LateUpdate() override { Follow(); }
    void Follow();
};

}  // namespace game
