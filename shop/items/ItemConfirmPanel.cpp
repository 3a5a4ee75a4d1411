/*
 * Fills the confirmation from the pressed row and hands its button to items::Confirm, which works
 * from the kind number copied here, not from the row.
 */
#include "shop/items/ItemConfirmPanel.h"

#include "core/masterdata/ItemData.h"
#include "core/save/SaveSlot.h"
#include "field/travel/TravelCommon.h"
#include "shop/items/ItemContent.h"
#include "shop/items/ItemUse.h"

namespace game {

void ItemConfirmPanel::PanelInit(ItemContent& row) {
    Panel::PanelInit();
    itemContent = &row;
    saveNumber = row.saveNumber;
    if (const ItemData* data = items::ItemRowOf(saveNumber)) {
        if (engine::Image* img = itemImage.Get()) img->sprite = travel::SpriteOf(data->ItemSprite());
        itemName.Set(data->itemName());
        itemDisc.Set(data->itemDisc());
    }
    SaveSlot* slot = travel::Slot();
    amountText.Set(travel::Join("x ", slot ? slot->GetItemData(saveNumber).haveAmount : 0));
    Show();
}

void ItemConfirmPanel::UseButton() { items::Confirm(*this); }

void ItemConfirmPanel::SelfClose() {
    // This override does not call Panel::SelfClose, so it has to drop its own close action before
    // hiding.
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
