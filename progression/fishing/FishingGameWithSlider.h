#pragma once
// A gauge whose focus runs back and forth along a slider while fishing is on, with a hit
// area in the middle; a key press switches the run on and off. It keeps no score and
// nothing in the game opens it.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class FishingGameWithSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> gaugeSlider;
    engine::Ref<engine::GameObject> focus;
    engine::Ref<engine::GameObject> hitAreaImage;
    float speed = 1.3f;
    float hitRange = 0.1f;
    float focusPosition = 0.0f;
    bool movingRight = true;
    bool isFishing = true;
    // Whether the switching key went down this frame; the platform layer has no such
    // key query, so a holder of the gauge supplies it (none: never).
    std::function<bool()> switchKeyDown;

    void Start() override;
    void Update() override;
    void StopFocus();
};

}  // namespace game
