/*
 * Hands out plain stone objects and takes them back, so that showing and hiding stones needn't
 * build a new object each time. GetStone reuses the most recently released live object or falls
 * back to CreateProjectile; Release switches an object off and stacks it in idle_. Objects in use
 * aren't listed in idle_.
 */
#include "field/stones/StonePool.h"

#include <spdlog/spdlog.h>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/stones/Stone.h"

namespace game {

void StonePool::Awake() {
    // Kept across scene loads when it stands at the root; under a parent it goes with it.
    if (!ClaimInstance(this, Keep::InItsScene)) return;
    if (!gameObject()->transform().parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    idle_.reserve(static_cast<size_t>(defaultCapacity));
}

void StonePool::OnDestroy() { ReleaseInstance(this); }

Stone* StonePool::CreateProjectile() {
    engine::GameObject* go = nullptr;
    if (!stonePrefab.empty() && engine::Prefabs::Has(stonePrefab)) {
        go = engine::Prefabs::Instantiate(stonePrefab, gameObject());
    }
    // Also reached when instantiating the named template gives no object.
    if (!go) go = Stone::Build(Stone::Kind::Normal, gameObject());
    Stone* s = go->GetComponent<Stone>();
    if (!s) {
        spdlog::error("StonePool: the stone template has no Stone");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    s->objectPool = this;
    ++created_;
    return s;
}

Stone* StonePool::GetStone() {
    while (!idle_.empty()) {
        engine::Ref<Stone> r = idle_.back();
        idle_.pop_back();
        Stone* s = r.Get();
        // An idle object may have been destroyed elsewhere; its entry is dropped and the next one
        // tried.
        if (!s || s->IsDestroying()) continue;
        s->gameObject()->SetActive(true);
        return s;
    }
    return CreateProjectile();
}

void StonePool::Release(Stone* stone) {
    if (!stone) return;
    // Release deactivates what it stores, so an object still active can't be a repeat and the list
    // walk is skipped.
    if (collectionCheck && !stone->gameObject()->activeSelf()) {
        for (const auto& r : idle_) {
            if (r.Get() == stone) {
                spdlog::error("StonePool: a stone was released twice");
                return;
            }
        }
    }
    if (static_cast<int>(idle_.size()) >= maxSize) {
        engine::GameObject::Destroy(stone->gameObject());
        return;
    }
    stone->gameObject()->SetActive(false);
    idle_.push_back(stone);
}

void StonePool::ClearPool() {
    for (auto& r : idle_) {
        if (Stone* s = r.Get()) engine::GameObject::Destroy(s->gameObject());
    }
    idle_.clear();
    engine::Transform& t = gameObject()->transform();
    // Counting down keeps the remaining indexes valid should a child leave the list during the
    // loop.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        if (engine::Transform* c = t.GetChild(i)) engine::GameObject::Destroy(c->gameObject());
    }
}

}  // namespace game
