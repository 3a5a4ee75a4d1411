#pragma once
// Gives the moonstone reward without talking to players already past the quest goal,
// 2 s after the map starts; removes itself when the reward was given before.
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace game {

class Patch54_Map5 : public engine::Component {
public:
    static constexpr float WAIT_SECONDS = 2.0f;
    void Start() override;
    engine::Routine GetPresent();
};

}  // namespace game
