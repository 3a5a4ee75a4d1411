/*
 * Deactivates its own game object as soon as it wakes.
 */
#include "core/util/DebugObject.h"

#include "engine/runtime/GameObject.h"

namespace game {

void DebugObject::Awake() { gameObject()->SetActive(false); }

}  // namespace game
