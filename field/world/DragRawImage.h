#pragma once
// A picture dragged by the pointer.
#include <memory>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "field/world/WorldSceneData.h"

namespace engine {
class PixelImage;
class RawImage;
class Slider;
}  // namespace engine

namespace game {

// Drags the picture by half the pointer's movement, within [min, max] on each axis.
class DragRawImage : public engine::Component, public engine::IDragHandler {
public:
    float minY = -500.0f;
    float maxY = 500.0f;
    float minX = -500.0f;
    float maxX = 500.0f;
    engine::Vector3 initialPosition{};

    void Awake() override;
    void OnDrag(const engine::PointerEventData& e) override;
    void ResetPosition();
};

}  // namespace game
