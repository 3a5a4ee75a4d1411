#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

// Keeps a UI element over a point of the world: each frame (after the camera moved) the
// element's anchored position becomes the point's place on the screen, in canvas units
// from the canvas' bottom-left corner. Without a camera the element stays where it is.
// With keepInPlayArea the box of what it shows (contentBox, canvas units from the
// element's pivot) is moved as little as needed to stay inside the play area, as long
// as the point itself is on the screen.
class WorldFollow : public engine::Component {
public:
    bool keepInPlayArea = true;
    // x, y: the box's lower-left corner from the pivot; width, height: its size. An empty
    // box is the element's own rect.
    engine::Rect contentBox{};

    void SetWorldPosition(engine::Vector3 pos);
    engine::Vector3 worldPosition() const { return world_; }
    void LateUpdate() override;
    // Places the element now.
    void Follow();
    // The content box on the screen (pixels), as last placed.
    engine::Rect ScreenContentBox() const;

private:
    engine::Vector3 world_{};
};

}  // namespace game
