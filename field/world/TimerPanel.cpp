/*
 * Runs the clock of a course and lets the player give the run up. Awake makes the newest panel the
 * one Current returns; Update adds frame time until GetTimeAndFinish freezes it, and
 * RaceStopButton hands the trip home to TripRunner.
 */
#include "field/world/TimerPanel.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/util/FloatForString.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Time.h"
#include "field/hero/HeroStatusManager.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/WorldTrips.h"

namespace game {

namespace {
engine::Ref<TimerPanel> g_current;
}

TimerPanel* TimerPanel::Current() { return g_current.Get(); }

void TimerPanel::Awake() { g_current = this; }

void TimerPanel::OnDestroy() {
    // A newer timer may already have taken the place, and must not be cleared by the old one's
    // end.
    if (g_current.Get() == this) g_current.Reset();
}

void TimerPanel::PanelInit() {
    timerText.Set(FloatForString::ChangeFloatForMillString(timer));
    gameObject()->SetActive(true);
}

void TimerPanel::Update() {
    if (CommonCanvas::isSomeThingPanelOpen() || isFinish) return;
    timer += engine::Time::deltaTime();
    timerText.Set(FloatForString::ChangeFloatForMillString(timer));
}

float TimerPanel::GetTimeAndFinish() {
    isFinish = true;
    return timer;
}

void TimerPanel::RaceStopButton() {
    // Once per visit, and never after the goal.
    if (stopping_ || isFinish) return;
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return;
    // The step runs later, so it holds a Ref and checks it instead of trusting a raw pointer.
    engine::Ref<engine::GameObject> self(gameObject());
    TripRunner::Steps steps;
    steps.middle = [self] {
        if (HeroStatusManager* s = travel::HeroStatus()) s->SetHpInit();
        if (SaveSlot* slot = travel::Slot()) slot->currentMapNumber = 0;
        travel::GoToNextMap(0);
        if (engine::GameObject* g = self.Get()) engine::GameObject::Destroy(g);
    };
    // If Run returns false the flag stays down and the button can be pressed again.
    stopping_ = runner->Run(WorldTrips::RACE_STOP, std::move(steps));
}

}  // namespace game
