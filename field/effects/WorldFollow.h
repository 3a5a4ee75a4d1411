#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

// Keeps a UI element over a point of the world: each frame (after the camera moved) the
// element's anchored position becomes the point's place on the screen, in canvas units
// from the canvas' bottom-left corner. Without a camera the element stays where it is.
class WorldFollow : public engine::Component {
public:
    void SetWorldPosition(engine::Vector3 pos);
    engine::Vector3 worldPosition() const { return world_; }
    void LateUpdate() override;
    // Places the element now.
    void Follow();

private:
    engine::Vector3 world_{};
};

}  // namespace game
