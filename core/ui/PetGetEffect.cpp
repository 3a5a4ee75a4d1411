/*
 * Shows a picture from the stone table, plays a sound and hands the timed ending to the ShrinkAway
 * routine. ContentInit returns at once, while the routine outlives the call and holds just a Ref
 * to the object. It therefore looks the object up again after each wait and does nothing more once
 * it is gone.
 */
#include "core/ui/PetGetEffect.h"

#include "core/ui/AnimationDestroy.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/SpriteHandles.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
engine::Routine ShrinkAway(engine::Ref<engine::GameObject> go) {
    co_await engine::WaitSeconds(1.5f);
    if (engine::GameObject* g = go.Get()) engine::Tweens::Scale(g, 0.0f, 0.1f);
    co_await engine::WaitSeconds(0.1f);
    engine::GameObject* g = go.Get();
    if (!g) co_return;
    // An AnimationDestroy on the object is given the removal; without one the object is destroyed
    // here.
    if (auto* end = g->GetComponent<AnimationDestroy>()) {
        end->DestroySelf();
    } else {
        engine::GameObject::Destroy(g);
    }
}
}  // namespace

void PetGetEffect::ContentInit(int num) {
    if (engine::Image* img = charaImage.Get()) {
        const ResourcesMaster* rm = ResourcesMaster::Instance();
        // A num below 0 or past the last row counts as no row and clears the sprite, so an earlier
        // picture does not stay.
        const bool row = rm && rm->stoneTable && num >= 0 && static_cast<size_t>(num) < rm->stoneTable->masters.size();
        img->sprite = row ? SpriteOfHandle(rm->stoneTable->masters[static_cast<size_t>(num)].StoneSprite()) : nullptr;
    }
    gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(0);
    StartRoutine(ShrinkAway(engine::Ref<engine::GameObject>(gameObject())));
}

}  // namespace game
