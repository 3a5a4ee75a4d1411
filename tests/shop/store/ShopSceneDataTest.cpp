/*
 * Checks how ShopSceneData::FromJsonText turns shop JSON into lists, first with the game's own
 * data files and then with rows made to fail. The shipped products are matched to
 * data/products.json through the id that KakinItem::ResolveStoreId yields, and the last test pins
 * down that id rule by itself.
 */
#include "shop/store/ShopSceneData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace game {
namespace {

std::string Source(const std::string& path) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The game's own file: every store product has its record, and no row sells a kind that
// has no effect.
TEST(ShopSceneData, TheGameSellsEveryProductAndNoItemWithoutEffect) {
    const ShopSceneData d = ShopSceneData::FromJsonText(Source("data/scenes/shops.json"), "shops.json");
    std::set<std::string> storeIds;
    for (const auto& p : nlohmann::json::parse(Source("data/products.json"))) storeIds.insert(p.at("id").get<std::string>());
    ASSERT_EQ(d.products.size(), storeIds.size());
    for (const KakinItem& k : d.products) EXPECT_TRUE(storeIds.count(k.ResolveStoreId())) << k.catalogId;
    // The file itself names none of them (the loader would drop them with a warning).
    const auto raw = nlohmann::json::parse(Source("data/scenes/shops.json"));
    // Equal counts mean the loader dropped no row of the shipped list, so the checks below speak
    // for the file as well as for the loaded data.
    ASSERT_EQ(raw.at("BuffShop").size(), d.buffItems.size());
    for (int unsold : {1, 2, 3, 14, 15, 18}) {
        EXPECT_TRUE(ShopSceneData::IsUnsoldItem(unsold));
        EXPECT_EQ(std::count(d.buffItems.begin(), d.buffItems.end(), unsold), 0) << unsold;
    }
    EXPECT_FALSE(ShopSceneData::IsUnsoldItem(0));
    EXPECT_EQ(d.skins, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(d.materials.empty());
    EXPECT_FALSE(d.gold.empty());
}

TEST(ShopSceneData, BadRowsAreDroppedAndTheRestKept) {
    // Product b has a negative amount and c a type that is not accepted. In BuffShop 18 is an
    // unsold id, "x" is no number and -3 is negative, which leaves 0 and 10.
    const ShopSceneData d = ShopSceneData::FromJsonText(R"({
        "Products": [
            {"catalogId": "a", "googleId": "g.a", "amount": 60, "freeAmount": 0, "productType": "Consumable"},
            {"catalogId": "b", "amount": -1, "freeAmount": 0, "productType": "Consumable"},
            {"catalogId": "c", "amount": 1, "freeAmount": 0, "productType": "Gift"}],
        "BuffShop": [0, 18, "x", -3, 10],
        "MaterialShop": [{"sozaiNum": 53, "value": 5, "amount": 10}, {"sozaiNum": 53, "value": 0, "amount": 10}],
        "GoldShop": [{"value": 10, "addAmount": 0}, {"value": 10, "addAmount": 100}],
        "SellSteps": [1, 0]
    })",
                                                        "test");
    ASSERT_EQ(d.products.size(), 1u);
    EXPECT_EQ(d.products[0].ResolveStoreId(), "g.a");
    EXPECT_EQ(d.buffItems, (std::vector<int>{0, 10}));
    ASSERT_EQ(d.materials.size(), 1u);
    EXPECT_EQ(d.materials[0].amount, 10);
    ASSERT_EQ(d.gold.size(), 1u);
    EXPECT_EQ(d.gold[0].addAmount, 100);
    // Unlike the row lists, SellSteps stands or falls as a whole: the 0 discards the valid 1
    // beside it and the defaults take over.
    EXPECT_EQ(d.sellSteps, (std::vector<int64_t>{1, 10, 100, 1000})) << "built-in steps";
    EXPECT_TRUE(ShopSceneData::FromJsonText("[]", "test").products.empty());
}

TEST(KakinItem, TheStoreIdIsTheTrimmedGoogleIdOrElseTheCatalogId) {
    KakinItem k;
    k.catalogId = "  own ";
    k.googleId = " store.id\t";
    EXPECT_EQ(k.ResolveStoreId(), "store.id");
    // A googleId of nothing but blanks counts as empty once trimmed, so the catalogId is used,
    // trimmed as well.
    k.googleId = " \t ";
    EXPECT_EQ(k.ResolveStoreId(), "own");
    k.googleId.clear();
    EXPECT_EQ(k.ResolveStoreId(), "own");
}

}  // namespace
}  // namespace game
