/*
 * A GameObject holds its Transform by value and owns its components, while the hierarchy consists
 * of raw pointers between objects, kept by their transforms. World position, scale and rotation
 * are not cached: each query walks the parent chain, so the local setters are plain stores with
 * nothing to invalidate. Effective active state, in contrast, is cached per object and has to be
 * refreshed when a parent or a switch changes.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {

class GameObject;
class World;

// Position, scale and z rotation of an object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 position() const;
    void SetPosition(Vector3 p);
    // Moves in world space, whatever the parent's rotation or scale.
    void Translate(Vector3 d) { SetPosition(position() + d); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 lossyScale() const;

    // Rotation about z, in degrees.
    float localRotation() const { return localRotation_; }
    // Angles are stored as given and not wrapped, so 370 stays 370.
    void SetLocalRotation(float deg) { localRotation_ = deg; }
    float rotation() const;
    void SetRotation(float deg);

    Transform* parent() const;
    // worldPositionStays keeps the world position, scale and rotation; false keeps the
    // local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when i is out of range.
    Transform* GetChild(int i) const;
    Transform* Find(const std::string& name) const;  // direct child by name, or "a/b" path
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // An object counts as a child of itself; a null argument gives false.
    bool IsChildOf(const Transform* t) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class World;
    // None of these pointers own anything. An object's parent_ and that parent's children_ must
    // change together, as they do in SetParent.
    GameObject* owner_;
    GameObject* parent_ = nullptr;
    // The order here is the sibling order, which Find and the searches through children follow.
    std::vector<GameObject*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    float localRotation_ = 0.0f;
};

class GameObject : public Object {
public:
    // Creates an active object in the active scene (or under parent).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* c);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    // Active objects only.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Decided by the root object, so a whole tree shares one answer.
    bool isPersistent() const;
    int sceneIndex() const { return sceneIndex_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // The flags are set before Attach, which registers the component with the World. If T
        // overrides Update, itself or through a base class, &T::Update has a type other than void
        // (Component::*)() and the flag is true.
        raw->hasUpdate_ = detail::OverridesUpdate<T>();
        raw->hasFixedUpdate_ = detail::OverridesFixedUpdate<T>();
        raw->hasLateUpdate_ = detail::OverridesLateUpdate<T>();
        Attach(std::move(c));
        // The object keeps ownership; the caller only borrows this pointer.
        return raw;
    }

    // The dynamic_cast also matches base classes and interfaces, so the earliest added component
    // that is a T wins. Components being destroyed are skipped even while they are still in the
    // list.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Searches depth first, this object before its children. An inactive object hides its whole
    // subtree unless includeInactive is set.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* ch : transform_.children_) {
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object itself and, unlike the searches through children, ignores active
    // state.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent_) {
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    // Private, so outside code has to go through Create() and thus the World.
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();
    // Appends to one shared vector, so the recursion builds no temporary lists; the visiting order
    // matches GetComponentInChildren.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (GameObject* ch : transform_.children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ combined with the parent's activeInHierarchy_.
    // RefreshActiveInHierarchy updates it and passes changes down.
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    int sceneIndex_ = -1;
    uint64_t serial_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
