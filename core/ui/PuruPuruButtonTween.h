#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

// Punches the object's scale by (0.15, 0.15, 1) over 0.1 s on every click.
class PuruPuruButtonTween : public engine::Component {
public:
    engine::Vector3 defaultScale{1, 1, 1};
    void Start() override;
    void Bounce();
};

}  // namespace game
