/*
 * Turns a press held long enough into one call of a stored action. Pointer events only start or
 * reset the hold; Update adds the frame times, moves the bar and fires the action at the limit.
 * NagaoshiInit has to run first, since it connects the button and stores the action, and
 * isNagaoshiEnable must be set before a hold can count.
 */
#include "core/ui/NagaoshiButton.h"

#include "core/save/CommonSaveData.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace game {

void NagaoshiButton::SetBar(float v) {
    progressBarValue = v;
    if (progressSink) progressSink(v);
    if (engine::Slider* bar = progressBar.Get()) {
        bar->maxValue = progressBarMax;
        bar->SetValueWithoutNotify(v);
    }
}

// The button on this object: pointer down starts the hold, pointer up resets it.
void NagaoshiButton::BindButton() {
    // NagaoshiInit may run many times; without this guard each run would add another pair of
    // listeners. The flag is set only once a button is found, so a later init can try again.
    if (bound_) return;
    auto* b = gameObject()->GetComponent<engine::Button>();
    if (!b) return;
    bound_ = true;
    engine::Ref<NagaoshiButton> self(this);
    b->onPointerDown.AddListener([self] {
        if (NagaoshiButton* n = self.Get()) n->OnButtonDown();
    });
    b->onPointerUp.AddListener([self] {
        if (NagaoshiButton* n = self.Get()) n->ResetHold();
    });
    engine::Ref<engine::Button> button(b);
    buttonInteractable.Bind([button](bool on) {
        if (engine::Button* bb = button.Get()) bb->SetInteractable(on);
    });
}

void NagaoshiButton::NagaoshiInit(std::function<void()> effectAction) {
    BindButton();
    // Starts off; Update switches it on in the first frame that finds isNagaoshiEnable set.
    buttonInteractable.Set(false);
    const CommonSaveData* common = FrameHooks::Common();
    // Without save data a hold takes 1 second. The bar's maximum is the same number, so the bar is
    // full just as the action fires.
    holdTime = common ? common->nagaoshiValue : 1.0f;
    progressBarMax = holdTime;
    SetBar(0.0f);
    onEffectTriggered = std::move(effectAction);
}

void NagaoshiButton::TriggerEffect() {
    if (onEffectTriggered) onEffectTriggered();
}

void NagaoshiButton::OnButtonDown() {
    isHolding = true;
    holdTimer = 0.0f;
    SetBar(0.0f);
}

void NagaoshiButton::ResetHold() {
    isHolding = false;
    holdTimer = 0.0f;
    SetBar(0.0f);
}

void NagaoshiButton::Update() {
    // While disabled, the timer stands still and the action cannot fire. The value is compared
    // before Set so that the button is told only of changes.
    if (!isNagaoshiEnable) {
        if (buttonInteractable.value) buttonInteractable.Set(false);
        return;
    }
    if (!buttonInteractable.value) buttonInteractable.Set(true);
    if (!isHolding) return;
    holdTimer += engine::Time::deltaTime();
    SetBar(holdTimer);
    // A small tolerance so that a hold of exactly holdTime fires despite float sums.
    if (holdTimer + 1e-4f >= holdTime) {
        TriggerEffect();
        // Clears isHolding, so a finger that stays down does not fire again; the next hold needs a
        // new pointer down.
        ResetHold();
    }
}

}  // namespace game
