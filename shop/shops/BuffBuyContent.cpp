/*
 * Fills and runs one item shop row, looking up its table row by itemNum at each call and stopping
 * if there is none. ContentInit writes the fixed texts and the picture, then lets CheckBuyEnable
 * add the held count; a press hands the price, the limit check and the adding step to
 * ShopPanel::Buy.
 */
#include "shop/shops/BuffBuyContent.h"

#include "core/masterdata/ItemData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "shop/shops/ShopCommon.h"
#include "shop/shops/ShopPanel.h"

namespace game {

void BuffBuyContent::ContentInit() {
    const ItemData* d = shop::ItemRow(itemNum);
    if (!d) return;
    nameText.Set(d->itemName());
    disc.Set(d->itemDisc());
    SetPicture(d->ItemSprite());
    valueText.Set(Concat({"x ", std::to_string(d->Value)}));
    CheckBuyEnable();
}

void BuffBuyContent::CheckBuyEnable() {
    const ItemData* d = shop::ItemRow(itemNum);
    SaveSlot* slot = shop::Slot();
    if (!d || !slot) return;
    haveAmountText.Set(FormatN0(slot->GetItemData(d->SaveNumber).haveAmount));
    // The button stays enabled at the holding limit too, so a press there reaches Buy and brings
    // up the caution.
    myButton.Set(true);
}

void BuffBuyContent::PressMyButton() {
    const ItemData* d = shop::ItemRow(itemNum);
    SaveSlot* slot = shop::Slot();
    ShopPanel* panel = Shop();
    if (!d || !slot || !panel) return;
    // itemNum picks the table row, while SaveNumber picks the record in the slot.
    const int record = d->SaveNumber;
    const bool full = slot->GetItemData(record).haveAmount >= ResourcesMaster::USE_ITEM_MAX_AMOUNT;
    panel->Buy(d->Value, full, "持ち物上限", [slot, record] { slot->GetItemData(record).AddAmount(1); });
}

}  // namespace game
