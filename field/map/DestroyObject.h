#pragma once
#include "engine/runtime/Component.h"

namespace game {

// Removes its own object as soon as it wakes (scene objects kept only in the editor's
// layout of a map).
class DestroyObject : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
