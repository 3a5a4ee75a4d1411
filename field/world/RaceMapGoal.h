#pragma once
// The goal at the bottom of a course: it stands at (W * 0.5 + 0.5, 0), makes the visit's
// timer when the course starts, and opens the result when the hero walks in.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "field/world/WorldSceneData.h"

namespace game {

class TimerPanel;

class RaceMapGoal : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "RaceGoal";

    std::string timerTemplate = "TimerPanel";
    std::string resultTemplate = "RaceResultPanel";
    int raceStageLevel = 0;  // 0: the course has no valid goal data
    float speedClearTime = 0.0f;
    RacePresent clearPresent;
    RacePresent speedClearPresent;
    engine::Ref<TimerPanel> timePanel;

    void Start() override;
    // Leaving the course any other way (an item, a warp) takes the visit's timer along.
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void HitHero();

    bool reached() const { return reached_; }

private:
    bool reached_ = false;
};

}  // namespace game
