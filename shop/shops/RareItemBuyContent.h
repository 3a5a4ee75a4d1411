#pragma once
// A row of the rare-item shop: one rare item of row itemNum per purchase, priced at its
// Value; sold out (button disabled, "売り切れ") once the held count reaches its Max.
#include "shop/shops/ShopRow.h"

namespace game {

class RareItemBuyContent : public ShopRow {
public:
    int itemNum = 0;

    void ContentInit() override;
    void CheckBuyEnable() override;
    void PressMyButton() override;
    bool soldOut() const;
};

}  // namespace game
