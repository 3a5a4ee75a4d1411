#pragma once
// A short blocking overlay: shown for a given time, then its action runs and it hides.
// Opened again before its time is up, it waits anew and runs only the newest action.
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace game {

class ProgressPanel : public engine::Component {
public:
    std::function<void()> myAction;

    void PanelInit(std::function<void()> action, float timer);
    void SelfClose();
    bool isShown() const;

private:
    static engine::Routine CloseLater(engine::Ref<ProgressPanel> self, float timer);
    engine::RoutineHandle pending_{};
};

}  // namespace game
