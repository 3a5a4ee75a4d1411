/*
 * Fills and runs one bundle row of the material shop. Name, description and picture come from the
 * table row at sozaiNum, while price and bundle size are set on the row itself. After each
 * purchase the shop calls CheckBuyEnable again, which brings the held count up to date.
 */
#include "shop/shops/MaterialBuyContent.h"

#include <cstdint>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "shop/shops/ShopCommon.h"
#include "shop/shops/ShopPanel.h"

namespace game {

void MaterialBuyContent::ContentInit() {
    const SozaiData* d = shop::SozaiRow(sozaiNum);
    if (!d) return;
    // The bundle size is added to the name only above one, so a single material shows its plain
    // name.
    nameText.Set(amount > 1 ? Concat({d->sozaiName(), " x ", std::to_string(amount)}) : d->sozaiName());
    valueText.Set(Concat({"x ", std::to_string(value)}));
    disc.Set(d->sozaiDisc());
    SetPicture(d->SozaiSprite());
    CheckBuyEnable();
}

void MaterialBuyContent::CheckBuyEnable() {
    const SozaiData* d = shop::SozaiRow(sozaiNum);
    SaveSlot* slot = shop::Slot();
    if (!d || !slot) return;
    haveAmountText.Set(FormatN0(slot->GetSozaiData(d->SaveNumber).haveAmount));
    myButton.Set(true);
}

void MaterialBuyContent::PressMyButton() {
    const SozaiData* d = shop::SozaiRow(sozaiNum);
    SaveSlot* slot = shop::Slot();
    ShopPanel* panel = Shop();
    if (!d || !slot || !panel) return;
    const int record = d->SaveNumber;
    // Added in 64 bits so that a large held count plus the bundle cannot overflow an int. With a
    // limit of 100 and a bundle of 10, 90 held is accepted because 100 is not above the limit, and
    // 91 is refused.
    const int64_t after = static_cast<int64_t>(slot->GetSozaiData(record).haveAmount) + amount;
    const bool overflows = after > ResourcesMaster::GetSozaiMaxAmount();
    const int add = amount;
    panel->Buy(value, overflows, "持ち物上限", [slot, record, add] { slot->GetSozaiData(record).AddAmount(add); });
}

}  // namespace game
