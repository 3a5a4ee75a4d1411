/*
 * Fills a row from the item table when the list is built, then keeps its count, cover and button
 * in step with the slot whenever CheckButtonEnable runs.
 */
#include "shop/items/ItemContent.h"

#include "core/masterdata/ItemData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "field/travel/TravelCommon.h"
#include "shop/items/ItemUse.h"

namespace game {

void ItemContent::ContentInit(int saveNum) {
    // Stored first because CheckButtonEnable and the button press read the kind from this field.
    saveNumber = saveNum;
    SaveSlot* slot = travel::Slot();
    if (!slot || !slot->GetItemData(saveNum).CheckGetBool()) {
        gameObject()->SetActive(false);
        return;
    }
    if (const ItemData* row = items::ItemRowOf(saveNum)) {
        if (engine::Image* img = itemImage.Get()) img->sprite = travel::SpriteOf(row->ItemSprite());
        nameText.Set(row->itemName());
        disc.Set(row->itemDisc());
    }
    CheckButtonEnable();
}

// Re-reads the slot, so it can be repeated after a use. A count of 0 disables the button and shows
// the cover but keeps the row visible with "x 0"; hiding depends on CheckGetBool, not on the
// count.
void ItemContent::CheckButtonEnable() {
    SaveSlot* slot = travel::Slot();
    if (!slot || !slot->GetItemData(saveNumber).CheckGetBool()) {
        gameObject()->SetActive(false);
        return;
    }
    const int have = slot->GetItemData(saveNumber).haveAmount;
    if (have <= 0) {
        if (engine::Button* b = useButton.Get()) b->SetInteractable(false);
        if (engine::GameObject* g = noHaveImage.Get()) g->SetActive(true);
    } else {
        if (engine::GameObject* g = noHaveImage.Get()) g->SetActive(false);
        // Only the return item's row comes back by itself (its trip leaves the row
        // disabled until the list is built again otherwise).
        if (saveNumber == items::BACK_HOME) {
            if (engine::Button* b = useButton.Get()) b->SetInteractable(true);
        }
    }
    amountText.Set(items::CountText(have));
    gameObject()->SetActive(true);
}

void ItemContent::UseButton() { items::PressRow(*this); }

}  // namespace game
