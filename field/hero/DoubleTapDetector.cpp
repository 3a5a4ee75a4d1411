/*
 * Watches single-finger touches frame by frame and turns two quick ones into a move request to
 * HeroMoveManager. The facing at the last tap is kept with its time, so both must match for a
 * pair.
 */
#include "field/hero/DoubleTapDetector.h"

#include "core/ui/CommonCanvas.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/stones/StoneManager.h"

namespace game {

namespace {
int Facing() {
    Hero* h = Hero::Instance();
    HeroImageChanger* c = h ? h->heroImageChanger.Get() : nullptr;
    return c ? c->stateNumber : 0;
}
}  // namespace

void DoubleTapDetector::Update() {
    StoneManager* sm = StoneManager::Instance();
    if (!sm || !sm->isStoneInited || CommonCanvas::isSomeThingPanelOpen()) return;
    // A turn since the last tap zeroes its time, so that tap no longer pairs with the next one.
    if (Facing() != heroCurrentState) lastTapTime = 0.0f;
    if (engine::Input::touchCount() != 1) return;
    const auto touches = engine::Input::touches();
    if (touches.empty() || !touches.front().began) return;
    const float now = static_cast<float>(engine::Time::time());
    heroCurrentState = Facing();
    if (now - lastTapTime < doubleTapThreshold) OnDoubleTap();
    // Stored after a double tap too: with a threshold of 0.2, taps at 1.00, 1.15 and 1.30 without
    // a turn fire twice.
    lastTapTime = now;
}

void DoubleTapDetector::OnDoubleTap() {
    ++doubleTaps_;
    if (Hero* h = Hero::Instance()) {
        if (HeroMoveManager* m = h->heroMoveManager.Get()) m->TryDoubleTapMove();
    }
}

}  // namespace game
