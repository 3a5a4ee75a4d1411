/*
 * Shows the slot's gold on the shop's own text, both when the shop opens and when it refreshes
 * after a purchase.
 */
#include "shop/shops/GoldShopPanel.h"

#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "shop/shops/ShopCommon.h"

namespace game {

void GoldShopPanel::UpdateGoldText() {
    if (SaveSlot* slot = shop::Slot()) haveGoldText.Set(FormatN0(slot->gold));
}

void GoldShopPanel::InitRows() {
    ShopPanel::InitRows();
    UpdateGoldText();
}

// Leaves out the base class's loop over contentList, since CheckBuyEnable of a gold row does
// nothing.
void GoldShopPanel::RefreshRows() { UpdateGoldText(); }

}  // namespace game
