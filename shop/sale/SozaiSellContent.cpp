/*
 * Keeps one row's pick and turns it into gold and a stock change. ContentInit binds the row to a
 * material, each press raises the pick and has the panel recount its total through GetValue, and
 * SellContent takes the picked amount out of the slot without crediting gold, which is the panel's
 * part.
 */
#include "shop/sale/SozaiSellContent.h"

#include <algorithm>

#include "core/masterdata/SozaiData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Image.h"
#include "shop/sale/SozaiSellPanel.h"
#include "shop/shops/ShopCommon.h"

namespace game {

int SozaiSellContent::heldAmount() const {
    SaveSlot* slot = shop::Slot();
    return slot && saveNum >= 0 ? slot->GetSozaiData(saveNum).haveAmount : 0;
}

void SozaiSellContent::ContentInit(int sozaiSaveNum) {
    saveNum = sozaiSaveNum;
    nowSelectAmount = 0;
    const SozaiData* d = shop::SozaiRow(saveNum);
    // A row with no table entry or nothing held hides itself and keeps a pick of 0, so it adds
    // nothing to the total.
    if (!d || heldAmount() <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Image* img = sozaiImage.Get()) img->sprite = SpriteOfHandle(d->SozaiSprite());
    TextUpdate();
}

void SozaiSellContent::TextUpdate() {
    const SozaiData* d = shop::SozaiRow(saveNum);
    SozaiSellPanel* p = panel.Get();
    if (!d) return;
    if (engine::Image* img = bg.Get(); img && p) img->color = nowSelectAmount < 1 ? p->defaultColor : p->selectColor;
    valueText.Set(Concat({FormatN0(d->GetCurrentValue()), " G"}));
    amountText.Set(Concat({std::to_string(heldAmount()), "\n(", std::to_string(nowSelectAmount), ")"}));
}

void SozaiSellContent::PressAddButton() {
    shop::Se(3);
    SozaiSellPanel* p = panel.Get();
    const int64_t step = p ? p->Step() : 1;
    // Added in 64 bits so that a large step cannot overflow, then capped at the stock: 5 picked of
    // 7 held with a step of 10 gives 7.
    nowSelectAmount = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(nowSelectAmount) + step, heldAmount()));
    TextUpdate();
    if (p) p->TextUpdate();
}

int64_t SozaiSellContent::GetValue() const {
    const SozaiData* d = shop::SozaiRow(saveNum);
    if (!d || nowSelectAmount <= 0) return 0;
    const int64_t unit = d->GetCurrentValue();
    if (unit <= 0) return 0;
    // Dividing first tests for overflow without causing it; the pick is above 0 here, so the
    // division is valid.
    return unit > INT64_MAX / nowSelectAmount ? INT64_MAX : unit * nowSelectAmount;
}

void SozaiSellContent::SellContent() {
    SaveSlot* slot = shop::Slot();
    if (slot && saveNum >= 0 && nowSelectAmount > 0) slot->GetSozaiData(saveNum).DecAmount(nowSelectAmount);
}

}  // namespace game
