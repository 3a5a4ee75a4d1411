#pragma once
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace game {

// Placed in the scenes of fully lit maps: once the field is ready it raises every cell
// to lit, column by column, giving the frame back whenever a frame's time budget is
// spent (so tall columns cannot stall a frame).
class MapObjectManager : public engine::Component {
public:
    // Time one frame may spend lighting, in microseconds.
    int64_t budgetMicros = 2000;
    // Frames the lighting took (for tests and the log).
    int framesUsed() const { return framesUsed_; }
    bool done() const { return done_; }

    void Start() override;
    engine::Routine AllStoneLight();

private:
    int framesUsed_ = 0;
    bool done_ = false;
};

}  // namespace game
