/*
 * Sells a fixed amount of gold whose size and price are set on the row itself, with no table row
 * behind them. A press checks the money limit and leaves the purchase to ShopPanel::Buy.
 */
#include "shop/shops/GoldBuyContent.h"

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "shop/shops/ShopCommon.h"
#include "shop/shops/ShopPanel.h"

namespace game {

void GoldBuyContent::ContentInit() {
    nameText.Set(Concat({FormatN0(addAmount), " G"}));
    valueText.Set(Concat({"x ", std::to_string(value)}));
    myButton.Set(true);
}

// Nothing to refresh: price and amount are fixed, the limit is checked at the press, and
// GoldShopPanel shows the held gold.
void GoldBuyContent::CheckBuyEnable() {}

void GoldBuyContent::PressMyButton() {
    SaveSlot* slot = shop::Slot();
    ShopPanel* panel = Shop();
    if (!slot || !panel) return;
    // Strict: the gold after the purchase must stay below the limit.
    const bool full = slot->gold >= ResourcesMaster::GetMaxMoney() - addAmount;
    // Copied to a local so that the lambda does not depend on this row.
    const int64_t add = addAmount;
    panel->Buy(value, full, "所持金上限", [slot, add] { slot->AddGold(add); });
}

}  // namespace game
