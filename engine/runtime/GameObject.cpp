/*
 * Implements the object tree: world values are computed on demand by walking up the parents, and
 * active state is pushed down from parent to child. SetParent ties the two together: it relinks
 * the child lists, restores the world values if asked and then refreshes the active state.
 * Creation, destruction and component registration go to the World, which is also told when an
 * object's effective active state flips.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/World.h"

namespace engine {

namespace {
Vector3 Rotate(Vector3 v, float deg) {
    if (deg == 0.0f) return v;
    float r = deg * math::kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// ---- Transform ----

Transform* Transform::parent() const { return parent_ ? &parent_->transform_ : nullptr; }

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (GameObject* p = parent_; p; p = p->transform_.parent_) s = Vector3::Scale(s, p->transform_.localScale_);
    return s;
}

float Transform::rotation() const {
    float r = localRotation_;
    for (GameObject* p = parent_; p; p = p->transform_.parent_) r += p->transform_.localRotation_;
    return r;
}

void Transform::SetRotation(float deg) { localRotation_ = parent_ ? deg - parent_->transform_.rotation() : deg; }

// Scales, rotates, then moves, and repeats this up to the root. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2) and finally (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
    return parent_ ? parent_->transform_.TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first. An axis scaled to 0 cannot be inverted
// and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->transform_.InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f, localScale_.y != 0 ? p.y / localScale_.y : 0.0f,
            localScale_.z != 0 ? p.z / localScale_.z : 0.0f};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transform_.TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->transform_.InverseTransformPoint(p) : p;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* np = parent ? parent->owner_ : nullptr;
    if (np == parent_) return;
    // Refuse cycles: the new parent may not be this object or one of its children.
    for (GameObject* g = np; g; g = g->transform_.parent_) {
        if (g == owner_) return;
    }
    // Read before relinking, since all three depend on the old parent chain.
    Vector3 wp = position();
    Vector3 ws = lossyScale();
    float wr = rotation();
    if (parent_) {
        auto& sib = parent_->transform_.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), owner_), sib.end());
    }
    parent_ = np;
    if (np) {
        np->transform_.children_.push_back(owner_);
        // A child follows its root's flag, so its own is dropped; detaching it later does not
        // bring the flag back.
        owner_->persistent_ = false;
    }
    if (worldPositionStays) {
        localRotation_ = wr - (np ? np->transform_.rotation() : 0.0f);
        Vector3 ps = np ? np->transform_.lossyScale() : Vector3{1, 1, 1};
        // World scale 2 under a parent scale of 4 gives a local 0.5. Where the parent's scale is
        // 0, the world scale is stored as it is.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
        SetPosition(wp);
    }
    owner_->RefreshActiveInHierarchy();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = &t->parent_->transform_;
    return t;
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    return &children_[static_cast<size_t>(i)]->transform_;
}

// Resolves one path segment per call. Among children sharing a name, a failed deeper search moves
// on to the next, so "a/b" is found even if the first "a" has no "b". Inactive children are
// included.
Transform* Transform::Find(const std::string& name) const {
    auto slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (GameObject* c : children_) {
        if (c->name() == head && !c->IsDestroying()) {
            if (slash == std::string::npos) return &c->transform_;
            if (Transform* t = c->transform_.Find(name.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->transform_.children_;
    auto it = std::find(sib.begin(), sib.end(), owner_);
    return static_cast<int>(it - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& sib = parent_->transform_.children_;
    sib.erase(std::remove(sib.begin(), sib.end(), owner_), sib.end());
    // The range is taken after the object has been removed, so among 3 siblings the last slot is
    // 2, and the 3 passed by SetAsLastSibling is clamped to it.
    i = math::Clamp(i, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + i, owner_);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->transform_.children_.size()));
}

bool Transform::IsChildOf(const Transform* t) const {
    for (const Transform* p = this; p; p = p->parent()) {
        if (p == t) return true;
    }
    return false;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}
void GameObject::Destroy(GameObject* obj) {
    if (obj) World::Get().Destroy(obj);
}
void GameObject::Destroy(Component* c) {
    if (c) World::Get().Destroy(c);
}
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (obj) World::Get().DontDestroyOnLoad(obj);
}

// Scans in the World's order and returns the first match, so that order decides between objects of
// the same name.
GameObject* GameObject::Find(const std::string& name) {
    for (auto& o : World::Get().objects()) {
        if (o->activeInHierarchy_ && !o->IsDestroying() && o->name_ == name) return o.get();
    }
    return nullptr;
}
GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& o : World::Get().objects()) {
        if (o->activeInHierarchy_ && !o->IsDestroying() && o->tag_ == tag) return o.get();
    }
    return nullptr;
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::Get().objects()) {
        if (o->activeInHierarchy_ && !o->IsDestroying() && o->tag_ == tag) out.push_back(o.get());
    }
    return out;
}

bool GameObject::isPersistent() const {
    const GameObject* r = this;
    while (r->transform_.parent_) r = r->transform_.parent_;
    return r->persistent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    bool parentActive = transform_.parent_ ? transform_.parent_->activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive;
    // Descendants depend on this object only through this flag, so an unchanged value ends the
    // walk. A child that is itself switched off gets no notice when its parent goes inactive.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (World* w = World::TryGet()) {
        if (now) w->OnActivated(this);
        else w->OnDeactivated(this);
    }
    // Copy: callbacks may reparent or add children.
    auto kids = transform_.children_;
    for (GameObject* c : kids) c->RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    // Ownership and the back pointer are in place before the World sees the component.
    components_.push_back(std::move(c));
    World::Get().RegisterComponent(raw);
}

}  // namespace engine
