#pragma once
#include <string>

#include "core/util/Pool.h"

namespace game {

class DamageTextObject;

// The pool of damage numbers: the shared pool's rules (first hidden object reused
// unchanged, at most maxCount objects, a sweep of hidden objects beyond prepareCount
// every interval seconds) for the damage-number template, giving the number component.
class DamageTextPool : public Pool {
public:
    DamageTextPool() { prefab = "DamageText"; }

    // A shown number under this pool's object, or null when the pool is full.
    DamageTextObject* GetInstance();
    DamageTextObject* GetInstance(engine::Transform* parent);

    // The damage-number pool of a template: on the holder "ObjectPool", else among the
    // scene's objects, else a new one on the holder.
    static DamageTextPool* GetObjectPool(const std::string& templateName);
};

}  // namespace game
