#pragma once
#include "engine/runtime/Component.h"

namespace game {

// A shuriken thrower of one shuriken level: the first throw after atkTime, then one every
// atkTime + 5 seconds, each from the hero's centre in his facing, with battle sound 14.
class SyurikenCreater : public engine::Component {
public:
    float timer = 0.0f;
    float atkTime = 1.0f;
    int count = 0;

    void Update() override;
    // Throws made by this thrower.
    int thrown() const { return thrown_; }

private:
    int thrown_ = 0;
};

}  // namespace game
