#pragma once
#include "engine/runtime/Component.h"

namespace game {

// Removal or hiding at the end of an animation.
class AnimationDestroy : public engine::Component {
public:
    void DestroySelf();
    void SelfClose();
};

}  // namespace game
