#pragma once
// The hero's screen elements that stand over him in the world: a rect that follows a
// world point (the caption, the bars) and a plain bar (hit points, drill durability).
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

// A bar of a value from 0 to 1, drawn as a background and a fill from the left.
class HeroBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    float value() const { return value_; }
    void SetValue(float v);
    bool shown() const { return gameObject()->activeSelf(); }
    void SetShown(bool on) { gameObject()->SetActive(on); }

    // A bar of that size (canvas units) under parent.
    static HeroBar* Create(const char* name, engine::GameObject* parent, float width, float height, uint32_t fillRgba);

private:
    float value_ = 1.0f;
};

}  // namespace game
