/*
 * Shows an overlay and starts a timed routine that closes it; closing runs the stored action,
 * whether the timer or a direct SelfClose call brought it about.
 */
#include "core/ui/ProgressPanel.h"

#include "engine/runtime/GameObject.h"

namespace game {

bool ProgressPanel::isShown() const { return gameObject()->activeSelf(); }

void ProgressPanel::PanelInit(std::function<void()> action, float timer) {
    myAction = std::move(action);
    gameObject()->SetActive(true);
    // The older wait must end here, or it would close the overlay before the new time is up.
    if (pending_) StopRoutine(pending_);
    pending_ = StartRoutine(CloseLater(engine::Ref<ProgressPanel>(this), timer));
}

engine::Routine ProgressPanel::CloseLater(engine::Ref<ProgressPanel> self, float timer) {
    co_await engine::WaitSeconds(timer);
    if (ProgressPanel* p = self.Get()) {
        // Cleared first so that SelfClose does not stop the very routine it is being called from.
        p->pending_ = {};
        p->SelfClose();
    }
}

void ProgressPanel::SelfClose() {
    // Taken out before it runs, so an action that calls PanelInit can store a new one without it
    // being wiped afterwards.
    std::function<void()> action = std::move(myAction);
    myAction = nullptr;
    if (pending_) StopRoutine(pending_);
    pending_ = {};
    if (action) action();
    // An action that opened the overlay again keeps it open for its own wait.
    if (!pending_) gameObject()->SetActive(false);
}

}  // namespace game
