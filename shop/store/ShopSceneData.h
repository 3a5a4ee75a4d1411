#pragma once
// The shops' scene data (data/scenes/shops.json): the crystal products, and the rows of
// the item, rare-item, material, gold and skin shops, plus the sale panel's steps.
#include <cstdint>
#include <string>
#include <vector>

#include "shop/store/KakinItem.h"

namespace game {

struct MaterialShopRow {
    int sozaiNum = 0;
    int value = 1;   // crystals
    int amount = 1;  // materials per purchase
};

struct GoldShopRow {
    int value = 1;  // crystals
    int64_t addAmount = 0;
};

struct ShopSceneData {
    std::vector<KakinItem> products;
    std::vector<int> buffItems;  // item table rows
    std::vector<int> rareItems;  // rare-item table rows
    std::vector<MaterialShopRow> materials;
    std::vector<GoldShopRow> gold;
    std::vector<int> skins;
    std::vector<int64_t> sellSteps{1, 10, 100, 1000};

    // Item kinds that have no effect: never sold.
    static bool IsUnsoldItem(int itemRow);

    // Read once from the staged data folder; empty lists when the file is missing or
    // malformed, and a row out of range is dropped (logged).
    static const ShopSceneData& Get();
    static ShopSceneData FromJsonText(const std::string& text, const std::string& source);
};

}  // namespace game
