#pragma once
// The game's movement stick over the engine's floating joystick: it remembers whether a
// finger holds it (isMoving), can be pressed in code (OnPoi) and released (PointUp).
#include "engine/input/FloatingJoystick.h"

namespace game {

class FloatingJoystick : public engine::FloatingJoystick {
public:
    // The stick is held.
    bool isMoving = false;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnDisable() override;

    // A finger going down at screen (0, 0), handled as a real one.
    void OnPoi();
    // Released: isMoving false and the stick reset.
    void PointUp();
    // The start-up again (background hidden), input (0, 0), the handle centred.
    void Reset();
};

}  // namespace game
