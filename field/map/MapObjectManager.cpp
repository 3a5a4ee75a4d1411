/*
 * Waits one frame and then until the stone field is initialised, and calls ChangeColor(2) on the
 * filled cells, yielding between columns once the time budget is spent. done_ turns true even when
 * the stone manager disappears midway.
 */
#include "field/map/MapObjectManager.h"

#include <chrono>

#include "field/stones/StoneManager.h"

namespace game {

void MapObjectManager::Start() { StartRoutine(AllStoneLight()); }

engine::Routine MapObjectManager::AllStoneLight() {
    co_await engine::NextFrame();
    auto ready = [] { return StoneManager::Instance() && StoneManager::Instance()->isStoneInited; };
    if (!ready()) co_await engine::WaitUntil(ready);
    using Clock = std::chrono::steady_clock;
    framesUsed_ = 1;
    auto frameStart = Clock::now();
    for (int x = 0;; ++x) {
        // Fetched again for each column, since the manager may be gone after a wait.
        StoneManager* sm = StoneManager::Instance();
        if (!sm || x >= sm->stoneParents.width()) break;
        const int h = sm->stoneParents.height();
        for (int y = 0; y < h; ++y) {
            if (StoneParent* p = sm->stoneParents.GetFilled(x, y)) p->ChangeColor(2);
        }
        auto spent = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - frameStart).count();
        // Checked after a whole column, so a column is never split between frames.
        if (spent >= budgetMicros) {
            co_await engine::NextFrame();
            ++framesUsed_;
            frameStart = Clock::now();
        }
    }
    done_ = true;
}

}  // namespace game
