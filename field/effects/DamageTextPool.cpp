#include "field/effects/DamageTextPool.h"

#include "field/effects/DamageTextObject.h"

namespace game {

DamageTextObject* DamageTextPool::GetInstance() { return GetInstance(&transform()); }

DamageTextObject* DamageTextPool::GetInstance(engine::Transform* parent) {
    engine::GameObject* obj = Pool::GetInstance(parent);
    if (!obj) return nullptr;
    if (auto* d = obj->GetComponent<DamageTextObject>()) return d;
    // A template without the number component cannot show a number: give it back.
    obj->SetActive(false);
    return nullptr;
}

DamageTextPool* DamageTextPool::GetObjectPool(const std::string& templateName) {
    return GetObjectPoolOf<DamageTextPool>(templateName);
}

}  // namespace game
