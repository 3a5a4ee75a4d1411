/*
 * Claims the single instance in Awake, releases it in OnDestroy, and spawns the summonEffect
 * template as its child at a world position; the result is null when instantiation gives none.
 */
#include "field/effects/UnderEffectCanvas.h"

#include "engine/runtime/Prefab.h"

namespace game {

void UnderEffectCanvas::Awake() { ClaimInstance(this); }

void UnderEffectCanvas::OnDestroy() { ReleaseInstance(this); }

engine::GameObject* UnderEffectCanvas::ShowPetCreateEffect(engine::Vector3 pos) {
    engine::GameObject* obj = engine::Prefabs::Instantiate(summonEffect, gameObject());
    if (obj) obj->transform().SetPosition(pos);
    return obj;
}

}  // namespace game
