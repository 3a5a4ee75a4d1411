#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/runtime/GameObject.h"

namespace engine {

class Physics2D;

// Everything that lives in the running game: objects, the active scene and the
// persistent objects, routines and physics. One per Game; reached through Get().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static World* TryGet();

    GameObject* CreateObject(std::string name, GameObject* parent);
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);

    // Scenes are built by a registered function. Loading takes effect at the end of the
    // frame: the old scene's objects are destroyed, then the new one is built.
    void RegisterScene(const std::string& name, int buildIndex, std::function<void()> builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Builds a scene at once (start-up and tests).
    void LoadSceneImmediate(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    int AddSceneChangedListener(std::function<void(const std::string&)> fn);
    void RemoveSceneChangedListener(int id);

    // Frame phases, called by Game in order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void EndOfFrame();
    // Destroys every object at once (shutdown).
    void DestroyAll();

    RoutineHandle StartRoutine(Component* owner, Routine r);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines(const Component* owner);
    size_t routineCount() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->IsDestroying()) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || c->IsDestroying()) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    Physics2D& physics() { return *physics_; }

private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry {
        uint64_t id;
        Routine::Handle root;
        const Component* owner;
        std::weak_ptr<Lifetime> ownerLife;
        bool dead = false;
    };
    struct SceneInfo {
        std::string name;
        int buildIndex;
        std::function<void()> builder;
    };

    void RegisterComponent(Component* c);
    void OnActivated(GameObject* g);    // became active in hierarchy
    void OnDeactivated(GameObject* g);  // became inactive in hierarchy
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void Compact();
    void SwitchScene(const SceneInfo& s);
    static bool Ready(const detail::WaitState& w);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStart_;
    // The components waiting for Start mostly sit on hidden objects. A waiting component
    // can only become active and enabled when an object is activated or a component is
    // enabled, which moves this count; while it stands still since the last scan, only
    // the components that joined the list since then are looked at.
    uint64_t activationEpoch_ = 0;
    uint64_t startScanEpoch_ = ~uint64_t{0};
    size_t startScanned_ = 0;  // the leading entries of pendingStart_ the last scan kept
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    bool needCompact_ = false;

    std::vector<SceneInfo> scenes_;
    std::string activeScene_;
    int activeSceneIndex_ = -1;
    std::string pendingScene_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneListeners_;
    int nextListenerId_ = 1;

    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    uint64_t runningRoutine_ = 0;
    bool runningRoutineStopped_ = false;
    uint64_t nextSerial_ = 1;

    std::unique_ptr<Physics2D> physics_;
};

}  // namespace engine
