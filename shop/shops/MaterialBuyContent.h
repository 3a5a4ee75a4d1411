#pragma once
// A row of the material shop: a bundle of amount materials of row sozaiNum for value
// crystals. A bundle that would not fit whole under the holding limit is refused.
#include "shop/shops/ShopRow.h"

namespace game {

class MaterialBuyContent : public ShopRow {
public:
    int sozaiNum = 0;
    int value = 1;
    int amount = 1;

    void ContentInit() override;
    void CheckBuyEnable() override;
    void PressMyButton() override;
};

}  // namespace game
