/*
 * Does its one job on waking: without a slot no record is touched, yet the object still destroys
 * itself.
 */
#include "field/travel/WarpSweeper.h"

#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"

namespace game {

void WarpSweeper::Awake() {
    if (SaveSlot* slot = travel::Slot()) slot->DeleteWarpSaveData(SWEPT_MAP);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
