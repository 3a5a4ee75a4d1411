/*
 * Fills and runs one rare-item row, which unlike the other rows can switch its button off.
 * ContentInit writes the fixed texts and leaves price, button and held count to CheckBuyEnable,
 * which the shop also calls after each purchase.
 */
#include "shop/shops/RareItemBuyContent.h"

#include "core/masterdata/RareItemData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextFormat.h"
#include "shop/shops/ShopCommon.h"
#include "shop/shops/ShopPanel.h"

namespace game {

void RareItemBuyContent::ContentInit() {
    const RareItemData* d = shop::RareItemRow(itemNum);
    if (!d) return;
    nameText.Set(d->itemName());
    disc.Set(d->itemDisc());
    SetPicture(d->ItemSprite());
    CheckBuyEnable();
}

// A missing table row or slot counts as sold out, so a caller that sees false knows both exist.
bool RareItemBuyContent::soldOut() const {
    const RareItemData* d = shop::RareItemRow(itemNum);
    SaveSlot* slot = shop::Slot();
    return !d || !slot || slot->GetRareItemData(itemNum).haveAmount >= d->Max;
}

void RareItemBuyContent::CheckBuyEnable() {
    const RareItemData* d = shop::RareItemRow(itemNum);
    SaveSlot* slot = shop::Slot();
    if (!d || !slot) return;
    // The price and the sold-out notice share valueText, so both branches must write it; a row
    // that can be bought again gets its price back.
    if (!soldOut()) {
        valueText.Set(Concat({"x ", std::to_string(d->Value)}));
        myButton.Set(true);
    } else {
        myButton.Set(false);
        valueText.Set(LocalizationManager::CautionText("売り切れ"));
    }
    haveAmountText.Set(FormatN0(slot->GetRareItemData(d->SaveNumber).haveAmount));
}

void RareItemBuyContent::PressMyButton() {
    const RareItemData* d = shop::RareItemRow(itemNum);
    SaveSlot* slot = shop::Slot();
    ShopPanel* panel = Shop();
    // soldOut is asked again here, so the press does not rely on the button's state alone. It ends
    // silently, without a caution.
    if (!d || !slot || !panel || soldOut()) return;
    const int record = d->SaveNumber;
    // The general holding limit applies in addition to the row's own Max, and this one does bring
    // up a caution.
    const bool full = slot->GetRareItemData(record).haveAmount >= ResourcesMaster::USE_ITEM_MAX_AMOUNT;
    panel->Buy(d->Value, full, "持ち物上限", [slot, record] { slot->GetRareItemData(record).AddAmount(record, 1); });
}

}  // namespace game
