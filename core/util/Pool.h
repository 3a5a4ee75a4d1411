#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/World.h"

namespace game {

// An object pool for one template (a named prefab). Objects are given back by switching
// them off; a sweep every `interval` seconds destroys inactive objects beyond
// prepareCount.
class Pool : public engine::Component {
public:
    std::string prefab;  // the template's name in engine::Prefabs
    int maxCount = 100;
    int prepareCount = 0;
    // Every object this pool made and still owns, in the order made.
    std::vector<engine::Ref<engine::GameObject>> pooledObjectList;
    // The holder object "ObjectPool" carrying the pools made at run time.
    static engine::Ref<engine::GameObject> poolAttachedObject;

    // An active object of the template, under this pool's object; nullptr when full.
    engine::GameObject* GetInstance();
    // The first inactive object switched on unchanged, else a new copy under parent
    // (keeping its world position) while fewer than maxCount exist; else nullptr.
    engine::GameObject* GetInstance(engine::Transform* parent);
    // Destroys inactive objects until at most max remain (active ones are never destroyed).
    void RemoveObject(int max);

    int Interval() const { return interval_; }
    // A different value restarts the sweep (none when 0 or less).
    void SetInterval(int value);

    // The pool of a template: on the holder, else among the active objects, else a new
    // one on the holder.
    static Pool* GetObjectPool(const std::string& templateName);
    // The same search for pools of a derived kind P (a pool of P is found only as a P).
    template <class P>
    static P* GetObjectPoolOf(const std::string& templateName);
    // The holder "ObjectPool": the remembered one, else the scene's, else a new one.
    static engine::GameObject* Holder();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Sweep();
    void RestartSweep();
    int interval_ = 1;
    engine::RoutineHandle sweep_;
};

template <class P>
P* Pool::GetObjectPoolOf(const std::string& templateName) {
    engine::GameObject* holder = Holder();
    for (P* p : holder->GetComponents<P>()) {
        if (p->prefab == templateName) return p;
    }
    if (auto* world = engine::World::TryGet()) {
        for (P* p : world->FindObjectsOfType<P>()) {
            if (p->prefab == templateName) return p;
        }
    }
    P* pool = holder->AddComponent<P>();
    pool->prefab = templateName;
    return pool;
}

}  // namespace game
