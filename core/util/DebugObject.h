#pragma once
#include "engine/runtime/Component.h"

namespace game {

// Marks an object used only while developing: it switches its object off when it wakes.
class DebugObject : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
