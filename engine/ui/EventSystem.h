#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class GameObject;
class Graphic;

// Routes pointer and keyboard events to the UI. The top-most raycast-target graphic
// under the pointer takes it (later canvases over earlier ones, later siblings over
// earlier ones); the event then goes to the nearest handler from that object up.
// A graphic with no handler above it swallows the event: covers rely on this.
//
// Tests drive it directly: PointerDown / PointerUp / Click at a screen point, or
// ClickObject / ClickByName to press an element at its centre (as a finger would:
// anything covering it takes the tap instead).
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem* Current();

    // One drawable, in drawing order, with the clip it is drawn under.
    struct Entry {
        Graphic* graphic;
        float alpha;
        float pixelScale;
        bool clipped;
        Rect clip;
        bool raycastable;
    };
    // Every graphic of the active canvases, in drawing order.
    static std::vector<Entry> CollectGraphics();

    // The object of the top-most hit graphic, or null.
    GameObject* Raycast(Vector2 screen) const;
    bool IsPointerOverUi(Vector2 screen) const { return Raycast(screen) != nullptr; }

    void PointerDown(int pointerId, Vector2 screen);
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);
    // Forgets a pointer without a click (a touch cancelled by the system).
    void CancelPointer(int pointerId);
    void Scroll(Vector2 screen, float delta);
    bool isPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }

    // Down and up at one point; true when a UI element was hit.
    bool Click(Vector2 screen);
    // Down and up at the centre of the object's rect; true when the hit landed on the
    // object or one of its children.
    bool ClickObject(GameObject* obj);
    // The active object of that name; false when there is none or it was covered.
    bool ClickByName(const std::string& name);
    // Drags from one point to another in steps (sliders, scroll views).
    void Drag(Vector2 from, Vector2 to, int steps = 8);

    GameObject* selected() const { return selected_.Get(); }
    // Ends the edit of the previous selection.
    void SetSelected(GameObject* obj);
    void TextInput(const std::string& utf8);
    void Key(KeyCode key);
    bool wantsTextInput() const;

    float dragThreshold = 10.0f;  // screen pixels

private:
    struct PointerState {
        Ref<GameObject> hit;
        Ref<GameObject> downHandler;
        Ref<GameObject> upHandler;
        Ref<GameObject> clickHandler;
        Ref<GameObject> dragHandler;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    PointerEventData MakeData(int id, const PointerState& s, Vector2 pos) const;

    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    EventSystem* previous_ = nullptr;
};

}  // namespace engine
