#pragma once
// The item shop: item kinds, one per purchase (its rows: contentList).
#include "shop/shops/ShopPanel.h"

namespace game {

class BuffShopPanel : public ShopPanel {};

}  // namespace game
