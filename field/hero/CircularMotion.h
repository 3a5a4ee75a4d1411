#pragma once
#include <cstdint>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

// One spirit circling the hero clockwise in the physics step. It hits a stone once when
// it enters it and again only after touching something else (an empty cell included).
// The stone last touched is kept as its origin cell, never as the (pooled) object.
class CircularMotion : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;
    float radius = 1.1f;
    float speed = 3.0f;  // radians per second
    float angle = 0.0f;
    int startPosition = 0;

    void Start() override;
    void FixedUpdate() override;
    void SetInitialPosition();

    // The origin cell of the stone last touched; none after an empty cell.
    bool hasCurrentStone() const { return hasCurrent_; }
    engine::Vector2Int currentStone() const { return current_; }

    // One step of duration dt (the physics step calls it with its fixed time).
    void Step(float dt);

private:
    void Place();
    bool hasCurrent_ = false;
    engine::Vector2Int current_{-1, -1};
    int64_t grid_ = -2;
};

}  // namespace game
