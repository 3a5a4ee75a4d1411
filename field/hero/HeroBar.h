#pragma once
// A value bar over the hero.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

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
