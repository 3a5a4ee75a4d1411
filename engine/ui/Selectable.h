#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls: interactable or not, with a tint on its target graphic for the
// pressed and disabled states. A control that is not interactable takes no pointer
// events, and still hides what lies beneath it.
class Selectable : public Component {
public:
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and no canvas group above switches it off.
    bool IsInteractable() const;

    void OnEnable() override { RefreshTint(); }

protected:
    void SetPressed(bool p) {
        pressed_ = p;
        RefreshTint();
    }
    void RefreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
