#include "field/hero/FloatingJoystick.h"

#include "engine/runtime/GameObject.h"

namespace game {

void FloatingJoystick::Start() {
    engine::FloatingJoystick::Start();  // hides the background
}

// The base places the background under the finger, shows it and takes the first drag
// position at once, so the input is valid from the first frame.
void FloatingJoystick::OnPointerDown(const engine::PointerEventData& e) {
    isMoving = true;
    engine::FloatingJoystick::OnPointerDown(e);
}

void FloatingJoystick::OnPointerUp(const engine::PointerEventData& e) {
    isMoving = false;
    engine::FloatingJoystick::OnPointerUp(e);
}

void FloatingJoystick::OnDisable() {
    isMoving = false;
    engine::FloatingJoystick::OnDisable();
}

void FloatingJoystick::OnPoi() {
    engine::PointerEventData e;
    e.position = {0.0f, 0.0f};
    e.pressPosition = e.position;
    OnPointerDown(e);
}

void FloatingJoystick::PointUp() {
    isMoving = false;
    Reset();
}

void FloatingJoystick::Reset() {
    Start();
    engine::FloatingJoystick::Reset();
}

}  // namespace game
