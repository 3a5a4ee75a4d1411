#pragma once
#include <string>

#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
    Vector2 pressPosition;
    Vector2 delta;                // since the last move
    Ref<GameObject> pressTarget;  // the object the pointer went down on (the hit graphic)
};

// Interfaces a component implements to take pointer and keyboard events. The event
// system sends each event to the nearest object, from the hit graphic up, that has a
// handler of that kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float delta) = 0;
};

enum class KeyCode {
    Backspace,
    Return,
    Escape,
    Left,
    Right,
    Delete,
    Other
};

// The selected object's keyboard (input fields).
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(KeyCode key) = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
