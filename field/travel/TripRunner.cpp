#include "field/travel/TripRunner.h"

#include <spdlog/spdlog.h>

#include "field/travel/TravelCommon.h"

namespace game {

namespace {

void Call(const std::function<void()>& f) {
    if (f) f();
}

engine::WaitAwaiter AwaitOf(TripWait w) {
    return w.seconds > 0.0f ? engine::WaitSeconds(w.seconds) : engine::WaitFrames(w.frames);
}

}  // namespace

void TripRunner::Awake() { ClaimInstance(this, Keep::InItsScene, Later::StaysIdle); }

void TripRunner::OnDestroy() { ReleaseInstance(this); }

bool TripRunner::Run(const std::string& rowName, Steps steps) {
    if (running_) {
        spdlog::debug("trip \"{}\" refused: \"{}\" is under way", rowName, current_);
        return false;
    }
    const TripRow* row = TripTable::Find(rowName);
    if (!row) {
        spdlog::error("no trip \"{}\" in the trip table", rowName);
        return false;
    }
    running_ = true;
    current_ = rowName;
    travel::VeilUpNow();
    StartRoutine(Play(engine::Ref<TripRunner>(this), *row, std::move(steps)));
    return true;
}

engine::Routine TripRunner::Play(engine::Ref<TripRunner> self, TripRow row, Steps steps) {
    Call(steps.start);
    if (!row.first.none()) co_await AwaitOf(row.first);
    Call(steps.middle);
    if (!row.second.none()) co_await AwaitOf(row.second);
    Call(steps.final);
    if (!row.afterFinal.none()) co_await AwaitOf(row.afterFinal);
    // The hero stands on the target and the window is built: the field can be shown.
    // After a map change the new field lowers the veil once it is ready.
    if (row.inMap) travel::VeilDown();
    Call(steps.closeStarter);
    if (TripRunner* r = self.Get()) {
        r->running_ = false;
        r->current_.clear();
    }
}

}  // namespace game
