/*
 * Ends an object's animation either by destroying it or by deactivating it for reuse.
 */
#include "core/ui/AnimationDestroy.h"

#include "engine/runtime/GameObject.h"

namespace game {

void AnimationDestroy::DestroySelf() { engine::GameObject::Destroy(gameObject()); }
void AnimationDestroy::SelfClose() { gameObject()->SetActive(false); }


}  // namespace game
