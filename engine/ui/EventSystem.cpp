/*
 * Routes pointer and keyboard input to components in the UI tree. A press is tested against a list
 * of graphics gathered afresh in drawing order; the topmost hit decides which objects get down,
 * up, click and drag, and these are remembered per pointer id until release or cancel. Handlers
 * are looked up again on the remembered objects before a call, so one disabled meanwhile is
 * skipped. Keyboard input goes to the selected object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The constructor saves the former value in previous_ and the destructor restores it, so nested
// systems must be destroyed in reverse order.
EventSystem* g_current = nullptr;

// The nearest object from obj up with an enabled component of kind I.
template <class I>
GameObject* FindHandler(GameObject* obj) {
    // Returns the object, not the component, so a press can keep a Ref to it and resolve it later
    // with HandlerOn. Inactive objects are passed over and the search continues upwards.
    for (GameObject* g = obj; g;) {
        if (g->activeInHierarchy()) {
            for (auto& c : g->components()) {
                if (c->IsDestroying() || !c->enabled()) continue;
                if (dynamic_cast<I*>(c.get())) return g;
            }
        }
        Transform* p = g->transform().parent();
        g = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

template <class I>
I* HandlerOn(GameObject* g) {
    if (!g || !g->activeInHierarchy()) return nullptr;
    for (auto& c : g->components()) {
        if (c->IsDestroying() || !c->enabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) return h;
    }
    return nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't overlap get size 0; spans 0 to 10 and 20 to 25 would otherwise give a
    // width of -10.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Walks depth first, parent before children, so later entries lie on top. The state is passed by
// value, so a node's changes reach its subtree but not its siblings.
void Visit(GameObject* g, float alpha, float scale, bool raycastable, bool clipped, Rect clip,
           std::vector<EventSystem::Entry>& out) {
    if (!g->activeInHierarchy()) return;
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
        alpha *= cg->alpha;
        if (!cg->blocksRaycasts) raycastable = false;
    }
    Vector3 ls = g->transform().localScale();
    if (!g->GetComponent<Canvas>()) scale *= std::fabs(ls.y);
    for (auto& c : g->components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || gr->IsDestroying() || !gr->enabled()) continue;
        out.push_back({gr, alpha, scale, clipped, clip, raycastable});
    }
    // Comes after the node's own graphics were added, so a mask clips just its descendants; nested
    // masks narrow the clip to their overlap.
    if (auto* m = g->GetComponent<RectMask>(); m && m->enabled()) {
        if (auto* rt = g->GetComponent<RectTransform>()) {
            Rect r = rt->screenRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
    }
    Transform& t = g->transform();
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i)->gameObject(), alpha, scale, raycastable, clipped, clip, out);
}
}  // namespace

EventSystem::EventSystem() : previous_(g_current) { g_current = this; }
EventSystem::~EventSystem() {
    if (g_current == this) g_current = previous_;
}
EventSystem* EventSystem::Current() { return g_current; }

std::vector<EventSystem::Entry> EventSystem::CollectGraphics() {
    std::vector<Entry> out;
    for (Canvas* c : Canvas::AllSorted()) {
        // A canvas under another canvas is drawn as part of that one.
        Transform* p = c->transform().parent();
        // Visit reaches it through the outer canvas, so walking it here would list its graphics
        // twice.
        if (p && p->gameObject()->GetComponentInParent<Canvas>()) continue;
        Visit(c->gameObject(), 1.0f, c->scaleFactor(), true, false, Rect{}, out);
    }
    return out;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    std::vector<Entry> list = CollectGraphics();
    // Backwards means topmost first. The first hit ends the search even if it has no handler, so
    // it blocks what lies below.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->raycastable || !it->graphic->raycastTarget) continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (it->graphic->HitTest(screen)) return it->graphic->gameObject();
    }
    return nullptr;
}

PointerEventData EventSystem::MakeData(int id, const PointerState& s, Vector2 pos) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = pos;
    e.pressPosition = s.pressPosition;
    e.delta = pos - s.lastPosition;
    e.pressTarget = s.hit;
    return e;
}

void EventSystem::PointerDown(int id, Vector2 pos) {
    // A second press on an id still held ends the first with an up, and an end of any drag, but no
    // click.
    if (pointers_.count(id)) CancelPointer(id);
    GameObject* hit = Raycast(pos);
    if (GameObject* sel = selected_.Get()) {
        bool inside = hit && (hit == sel || hit->transform().IsChildOf(&sel->transform()));
        if (!inside) SetSelected(nullptr);
    }
    PointerState s;
    s.hit = hit;
    s.pressPosition = pos;
    s.lastPosition = pos;
    if (hit) {
        s.downHandler = FindHandler<IPointerDownHandler>(hit);
        s.upHandler = FindHandler<IPointerUpHandler>(hit);
        s.clickHandler = FindHandler<IPointerClickHandler>(hit);
        s.dragHandler = FindHandler<IDragHandler>(hit);
    }
    pointers_[id] = s;
    if (auto* h = HandlerOn<IPointerDownHandler>(s.downHandler.Get())) h->OnPointerDown(MakeData(id, s, pos));
}

void EventSystem::PointerMove(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& s = it->second;
    if (!s.dragging && s.dragHandler && Vector2::Distance(pos, s.pressPosition) >= dragThreshold) {
        s.dragging = true;
        // A drag taken by another object costs the click: a button in a draggable list won't click
        // once the list drags. If one object handles both, the click survives.
        if (s.dragHandler.Get() != s.clickHandler.Get()) s.eligibleForClick = false;
        if (auto* h = HandlerOn<IDragHandler>(s.dragHandler.Get())) h->OnBeginDrag(MakeData(id, s, pos));
    }
    if (s.dragging) {
        // OnBeginDrag may have removed the pointer, leaving s dangling, hence the new lookup here
        // and again after OnDrag.
        auto it2 = pointers_.find(id);
        if (it2 == pointers_.end()) return;
        if (auto* h = HandlerOn<IDragHandler>(it2->second.dragHandler.Get())) h->OnDrag(MakeData(id, it2->second, pos));
    }
    auto it3 = pointers_.find(id);
    if (it3 != pointers_.end()) it3->second.lastPosition = pos;
}

void EventSystem::PointerUp(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState s = it->second;
    // Copied and erased before the callbacks, so handlers see the pointer as released and can
    // press it again.
    pointers_.erase(it);
    PointerEventData e = MakeData(id, s, pos);
    if (auto* h = HandlerOn<IPointerUpHandler>(s.upHandler.Get())) h->OnPointerUp(e);
    if (s.eligibleForClick && s.clickHandler) {
        // Cast again after OnPointerUp, which may have changed the UI. The click needs the same
        // handler object at the release point, though a different child may be hit.
        GameObject* now = Raycast(pos);
        GameObject* target = now ? FindHandler<IPointerClickHandler>(now) : nullptr;
        if (target && target == s.clickHandler.Get())
            if (auto* h = HandlerOn<IPointerClickHandler>(target)) h->OnPointerClick(e);
    }
    if (s.dragging)
        if (auto* h = HandlerOn<IDragHandler>(s.dragHandler.Get())) h->OnEndDrag(e);
}

void EventSystem::CancelPointer(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState s = it->second;
    pointers_.erase(it);
    PointerEventData e = MakeData(id, s, s.lastPosition);
    if (auto* h = HandlerOn<IPointerUpHandler>(s.upHandler.Get())) h->OnPointerUp(e);
    if (s.dragging)
        if (auto* h = HandlerOn<IDragHandler>(s.dragHandler.Get())) h->OnEndDrag(e);
}

void EventSystem::Scroll(Vector2 pos, float delta) {
    GameObject* hit = Raycast(pos);
    if (!hit) return;
    if (auto* h = HandlerOn<IScrollHandler>(FindHandler<IScrollHandler>(hit))) h->OnScroll(delta);
}

bool EventSystem::Click(Vector2 pos) {
    constexpr int kTestPointer = 1000;
    // Records whether a graphic lay there before the press, not whether a click was handled.
    bool hit = Raycast(pos) != nullptr;
    PointerDown(kTestPointer, pos);
    PointerUp(kTestPointer, pos);
    return hit;
}

bool EventSystem::ClickObject(GameObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return false;
    auto* rt = obj->GetComponent<RectTransform>();
    if (!rt) return false;
    Vector2 c = rt->screenCentre();
    GameObject* hit = Raycast(c);
    bool reached = hit && (hit == obj || hit->transform().IsChildOf(&obj->transform()));
    // Clicks even when something else covers obj; the cover is then pressed and the result is
    // false.
    Click(c);
    return reached;
}

bool EventSystem::ClickByName(const std::string& name) { return ClickObject(GameObject::Find(name)); }

void EventSystem::Drag(Vector2 from, Vector2 to, int steps) {
    constexpr int kTestPointer = 1001;
    if (steps < 1) steps = 1;
    PointerDown(kTestPointer, from);
    for (int i = 1; i <= steps; ++i) {
        // t reaches 1 on the last step: 4 steps from 0 to 100 move to 25, 50, 75 and 100.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(kTestPointer, from + (to - from) * t);
    }
    PointerUp(kTestPointer, to);
}

void EventSystem::SetSelected(GameObject* obj) {
    GameObject* old = selected_.Get();
    if (old == obj) return;
    // Changed before OnDeselect runs, so a handler that reads or sets the selection meets the new
    // one.
    selected_ = obj;
    if (auto* h = HandlerOn<IKeyboardHandler>(old)) h->OnDeselect();
}

void EventSystem::TextInput(const std::string& utf8) {
    if (auto* h = HandlerOn<IKeyboardHandler>(selected_.Get())) h->OnTextInput(utf8);
}

void EventSystem::Key(KeyCode key) {
    if (auto* h = HandlerOn<IKeyboardHandler>(selected_.Get())) h->OnKey(key);
}

// False once the selected object turns inactive or its handler is disabled, even though it stays
// selected.
bool EventSystem::wantsTextInput() const { return HandlerOn<IKeyboardHandler>(selected_.Get()) != nullptr; }

}  // namespace engine
