#pragma once
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// On or off; a click flips it. The check graphic is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& e) override;
    void Awake() override { UpdateVisuals(); }

private:
    void UpdateVisuals();
    bool isOn_ = false;
};

}  // namespace engine
