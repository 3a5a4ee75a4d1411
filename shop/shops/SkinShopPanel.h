#pragma once
// The skin shop: the hero's looks, picked for free.
#include <vector>

#include "shop/shops/ShopPanel.h"

namespace game {

class SkinContent;

class SkinShopPanel : public ShopPanel {
public:
    std::vector<engine::Ref<SkinContent>> skinContentList;

protected:
    void InitRows() override;
    void RefreshRows() override;
};

}  // namespace game
