/*
 * Fills one row of the rare-item list from the master table and the slot's record, or hides the
 * row when either is missing or the item was not obtained.
 */
#include "shop/items/RareItemContent.h"

#include "core/masterdata/RareItemData.h"
#include "core/masterdata/RareItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"

namespace game {

void RareItemContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    SaveSlot* slot = travel::Slot();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // The order matters: the range is tested before the number is used to read the slot's record
    // here and to index the table below.
    if (!slot || !rm || !rm->rareItemTable || saveNum < 0 || static_cast<size_t>(saveNum) >= rm->rareItemTable->masters.size() ||
        !slot->GetRareItemData(saveNum).CheckGetBool()) {
        gameObject()->SetActive(false);
        return;
    }
    const RareItemData& row = rm->rareItemTable->masters[static_cast<size_t>(saveNum)];
    if (engine::Image* img = itemImage.Get()) img->sprite = travel::SpriteOf(row.ItemSprite());
    nameText.Set(row.itemName());
    disc.Set(row.itemDisc());
    amountText.Set(travel::Join("x ", slot->GetRareItemData(saveNum).haveAmount));
    // Needed when a row hidden by an earlier call is filled again.
    gameObject()->SetActive(true);
}

}  // namespace game
