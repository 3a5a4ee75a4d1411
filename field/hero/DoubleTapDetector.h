#pragma once
// Two quick taps with the same facing step the hero one cell forward.
#include "engine/runtime/Component.h"

namespace game {

class DoubleTapDetector : public engine::Component {
public:
    float lastTapTime = 0.0f;
    int heroCurrentState = 0;
    float doubleTapThreshold = 0.2f;

    void Update() override;
    void OnDoubleTap();
    void ClearLastLapTime() { lastTapTime = 0.0f; }
    int doubleTaps() const { return doubleTaps_; }

private:
    int doubleTaps_ = 0;
};

}  // namespace game
