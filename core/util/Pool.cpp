/*
 * Hands out copies of one prefab and reuses those that have been switched off, so a caller gives
 * an object back without calling the pool. GetInstance looks for an inactive entry before it
 * instantiates a new one. While the component is enabled and the interval is positive, the Sweep
 * routine trims idle entries through RemoveObject, so an object left inactive may be destroyed at
 * a later pass.
 */
#include "core/util/Pool.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/World.h"

namespace game {

engine::Ref<engine::GameObject> Pool::poolAttachedObject;

engine::GameObject* Pool::GetInstance() { return GetInstance(&transform()); }

engine::GameObject* Pool::GetInstance(engine::Transform* parent) {
    // Purging comes first because the loop below dereferences each entry without a null check, and
    // because dead or dying objects would otherwise count towards maxCount.
    std::erase_if(pooledObjectList, [](const engine::Ref<engine::GameObject>& r) { return !r || r->IsDestroying(); });
    for (auto& r : pooledObjectList) {
        if (!r->activeSelf()) {
            r->SetActive(true);
            return r.Get();
        }
    }
    if (static_cast<int>(pooledObjectList.size()) >= maxCount) return nullptr;
    engine::GameObject* obj = engine::Prefabs::Instantiate(prefab, nullptr);
    if (!obj) return nullptr;
    obj->SetActive(true);
    if (parent) obj->transform().SetParent(parent, true);
    pooledObjectList.emplace_back(obj);
    return obj;
}

void Pool::RemoveObject(int max) {
    const int count = static_cast<int>(pooledObjectList.size());
    if (count <= max) return;
    int n = count - max;
    // The loop walks a copy because it erases from the member list, which would invalidate the
    // iterators. With 5 objects, 2 of them active, and max 1, n starts at 4: the 3 inactive ones
    // go and the 2 active ones stay.
    const auto copy = pooledObjectList;
    for (const auto& r : copy) {
        if (n <= 0) break;
        engine::GameObject* obj = r.Get();
        if (obj && obj->activeSelf()) continue;
        std::erase(pooledObjectList, r);
        if (obj) engine::GameObject::Destroy(obj);
        --n;
    }
}

void Pool::SetInterval(int value) {
    if (value == interval_) return;
    interval_ = value;
    StopRoutine(sweep_);
    sweep_ = {};
    if (interval_ > 0 && isActiveAndEnabled()) sweep_ = StartRoutine(Sweep());
}

void Pool::RestartSweep() {
    StopRoutine(sweep_);
    sweep_ = {};
    if (interval_ > 0) sweep_ = StartRoutine(Sweep());
}

engine::Routine Pool::Sweep() {
    for (;;) {
        // Trimming comes before the wait, so a restarted sweep does not first sit out an interval.
        RemoveObject(prepareCount);
        if (interval_ <= 0) co_return;
        co_await engine::WaitSeconds(static_cast<float>(interval_));
    }
}

void Pool::OnEnable() { RestartSweep(); }

void Pool::OnDisable() {
    StopRoutine(sweep_);
    sweep_ = {};
}

void Pool::OnDestroy() {
    engine::GameObject* holder = poolAttachedObject.Get();
    if (!holder) return;
    // A component being destroyed is no longer listed by its object: count this one back in.
    size_t pools = holder->GetComponents<Pool>().size();
    if (gameObject() == holder) ++pools;
    if (pools == 1) poolAttachedObject.Reset();
    for (auto& r : pooledObjectList) {
        if (r) engine::GameObject::Destroy(r.Get());
    }
    pooledObjectList.clear();
}

engine::GameObject* Pool::Holder() {
    if (!poolAttachedObject) {
        engine::GameObject* found = engine::GameObject::Find("ObjectPool");
        if (!found) found = engine::GameObject::Create("ObjectPool");
        poolAttachedObject = found;
    }
    return poolAttachedObject.Get();
}

Pool* Pool::GetObjectPool(const std::string& templateName) { return GetObjectPoolOf<Pool>(templateName); }

}  // namespace game
