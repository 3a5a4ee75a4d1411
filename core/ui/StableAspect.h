#pragma once
// Fits the camera to the design resolution: the design width always fits; a screen wider
// than the design keeps the design height.
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"

namespace game {

class StableAspect : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    float width = 1242.0f;
    float height = 2208.0f;
    float pixelPerUnit = 300.0f;

    void Awake() override;
    // The half-height for a screen of screenW x screenH pixels.
    static float OrthographicSizeFor(float screenW, float screenH, float width, float height, float pixelPerUnit);
};

}  // namespace game
