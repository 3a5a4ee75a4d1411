#pragma once
// The clock of a course visit, under the hub's non-front parent: it counts up from the
// course's first frame (the field still being made, the veil up) and stands while a panel
// is open. Its stop button, and the hero's death on the course, end the visit: the
// trip home with full hit points, the run counting for nothing. The visit ends once: a
// stop after the goal, or a goal during the stop, does nothing.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

class TimerPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "TimerPanel";

    TextSlot timerText;
    float timer = 0.0f;
    bool isFinish = false;

    // The timer of the visit under way (null when none).
    static TimerPanel* Current();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void PanelInit();
    float GetTimeAndFinish();
    void RaceStopButton();
    // The stop's trip is under way.
    bool stopping() const { return stopping_; }

private:
    bool stopping_ = false;
};

}  // namespace game
