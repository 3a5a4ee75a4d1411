#pragma once
// The material shop: bundles of materials (its rows: contentList).
#include "shop/shops/ShopPanel.h"

namespace game {

class MaterialShopPanel : public ShopPanel {};

}  // namespace game
