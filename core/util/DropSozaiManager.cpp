/*
 * Creates drops as children of the manager and later lands or destroys them all. The child list is
 * the one record of the drops, so whatever else is put under this object is treated as a drop too.
 * What a drop contains and how it lands is left to two static seams, shared by all managers.
 */
#include "core/util/DropSozaiManager.h"

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"

namespace game {

engine::Seam<void(engine::GameObject*, int, int, int)> DropSozaiManager::sozaiInit{"DropSozaiManager.sozaiInit"};
engine::Seam<void(engine::GameObject*)> DropSozaiManager::landDrop{"DropSozaiManager.landDrop"};

engine::GameObject* DropSozaiManager::CreateDropSozai(engine::Vector2 pos, int syurui, int sozaiNum, int amount) {
    engine::GameObject* drop = engine::Prefabs::Instantiate(dropSozaiPrefab, gameObject());
    if (!drop) return nullptr;
    if (sozaiInit) sozaiInit(drop, syurui, sozaiNum, amount);
    // Set after sozaiInit, so a position chosen there does not last.
    drop->transform().SetPosition(engine::Vector3(pos.x, pos.y, 0.0f));
    return drop;
}

void DropSozaiManager::LandAll() {
    if (!landDrop) return;
    engine::Transform& t = transform();
    // The drops are gathered first, because landDrop may remove children and shift the indices of
    // a running loop.
    std::vector<engine::GameObject*> drops;
    for (int i = 0; i < t.childCount(); ++i) {
        if (engine::Transform* c = t.GetChild(i)) drops.push_back(c->gameObject());
    }
    for (engine::GameObject* d : drops) landDrop(d);
}

void DropSozaiManager::DestroyAllChildren() {
    engine::Transform& t = transform();
    // Goes backwards, so a child that leaves the list at once does not shift those still to come.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        if (engine::Transform* c = t.GetChild(i)) engine::GameObject::Destroy(c->gameObject());
    }
}

}  // namespace game
