/*
 * Turns a control's own switch and pressed flag into a tint, and decides whether it may react by
 * also asking the canvas groups from its own object up to the root.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const GameObject* g = gameObject(); g;) {
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && !cg->interactable) return false;
        Transform* p = g->transform().parent();
        g = p ? p->gameObject() : nullptr;
    }
    return true;
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // Disabled wins over pressed. Only the control's own switch counts here, not the canvas groups
    // above it.
    g->stateTint = !interactable_ ? disabledTint : pressed_ ? pressedTint
                                                            : Color::White();
}

}  // namespace engine
