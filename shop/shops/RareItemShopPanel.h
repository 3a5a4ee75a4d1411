#pragma once
// The rare-item shop (its rows: contentList).
#include "shop/shops/ShopPanel.h"

namespace game {

class RareItemShopPanel : public ShopPanel {};

}  // namespace game
