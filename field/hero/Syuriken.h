#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

// A thrown shuriken: flies 25 units a second in the hero's facing for 2 s, spinning,
// through every stone on its way; each cell it passes takes a shuriken hit (at most one
// per stone per frame).
class Syuriken : public engine::Component {
public:
    static inline const std::string TEMPLATE = "Syuriken";
    float speed = 25.0f;
    float lifeTime = 2.0f;
    engine::Vector2 moveDirection{0, -1};

    // The direction from the hero's facing (0 down, 3 left, 6 right, 9 up).
    void BulletInit(int facing);
    void BulletInit();
    void FixedUpdate() override;
    void Step(float dt);

    // Registers the built-in template (picture and component) when missing.
    static void RegisterDefault();
};

}  // namespace game
