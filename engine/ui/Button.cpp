/*
 * Turns the event system's pointer calls into the button's pressed state and its signals.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Comes before the check, so a button disabled while held still lets go.
    SetPressed(false);
    if (!IsInteractable()) return;
    onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
