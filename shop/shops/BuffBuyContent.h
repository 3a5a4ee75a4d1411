#pragma once
// A row of the item shop: one item of kind itemNum (item table row) per purchase, priced
// at the row's Value in crystals, up to the holding limit.
#include "shop/shops/ShopRow.h"

namespace game {

class BuffBuyContent : public ShopRow {
public:
    int itemNum = 0;

    void ContentInit() override;
    void CheckBuyEnable() override;
    void PressMyButton() override;
};

}  // namespace game
