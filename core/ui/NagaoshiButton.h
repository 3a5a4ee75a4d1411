#pragma once
// A long-press confirmation: holding the button for holdTime fires the action once; the
// player releases and presses again to fire again. The bar shows the hold.
#include <functional>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Slider;
}

namespace game {

class NagaoshiButton : public engine::Component {
public:
    FlagSlot buttonInteractable;
    float progressBarMax = 1.0f;
    float progressBarValue = 0.0f;
    std::function<void(float)> progressSink;  // the bar's widget
    engine::Ref<engine::Slider> progressBar;

    float holdTime = 2.0f;
    float holdTimer = 0.0f;
    bool isHolding = false;
    bool isNagaoshiEnable = false;
    std::function<void()> onEffectTriggered;

    // holdTime comes from the player's setting (CommonSaveData.nagaoshiValue, seconds).
    void NagaoshiInit(std::function<void()> effectAction);
    virtual void SetNagaoShiEnable(bool b) { isNagaoshiEnable = b; }
    virtual void TriggerEffect();
    void OnButtonDown();
    void ResetHold();
    void Update() override;

private:
    void SetBar(float v);
    void BindButton();
    bool bound_ = false;
};

}  // namespace game
