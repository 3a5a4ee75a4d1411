#pragma once
// The blast picture of a bomb.
#include <cstdint>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

// The blast picture: grows and fades out, then removes itself.
class BombBlast : public engine::Component {
public:
    float lifeTime = 0.5f;
    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace game
