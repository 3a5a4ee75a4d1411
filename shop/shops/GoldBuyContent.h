#pragma once
// A row of the gold shop: addAmount gold for value crystals, while the gold stays below
// the money limit.
#include <cstdint>

#include "shop/shops/ShopRow.h"

namespace game {

class GoldBuyContent : public ShopRow {
public:
    int value = 1;
    int64_t addAmount = 0;

    void ContentInit() override;
    void CheckBuyEnable() override;
    void PressMyButton() override;
};

}  // namespace game
