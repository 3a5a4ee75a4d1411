/*
 * Destroys the owning object during Awake, whatever else it carries.
 */
#include "field/map/DestroyObject.h"

#include "engine/runtime/GameObject.h"

namespace game {

void DestroyObject::Awake() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
