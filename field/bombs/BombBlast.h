#pragma once
// The blast picture of a bomb.

#include "engine/runtime/Component.h"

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
