#pragma once
// The gold shop: gold for crystals; the slot's gold shows on the panel's own text.
#include "core/ui/TextSlot.h"
#include "shop/shops/ShopPanel.h"

namespace game {

class GoldShopPanel : public ShopPanel {
public:
    TextSlot haveGoldText;

    void UpdateGoldText();

protected:
    void InitRows() override;
    void RefreshRows() override;
};

}  // namespace game
