// The play records' text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneTable.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "shop/settings/KirokuPanel.h"

namespace game {
namespace {

// "r" + n, built without the temporary that GCC 12 warns about.
std::string Key(const char* prefix, int n) {
    std::string k = prefix;
    k += std::to_string(n);
    return k;
}

// getline gives no extra empty entry for a newline at the very end, so the result has one entry
// per line. The final newline itself can't be seen in it and needs a check of its own.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(KirokuTest, SixteenLabelledLinesInTheirOrder) {
    // Five stone rows of the categories the records count: 0 (blocks), 2, 11, 10 (bosses)
    // and 3 (counted only in the total).
    engine::Game game;
    auto* res = engine::GameObject::Create("ResourcesMaster")->AddComponent<ResourcesMaster>();
    res->SetEnabled(false);
    res->stoneTable = std::make_unique<StoneTable>();
    for (int category : {0, 2, 11, 10, 3}) {
        StoneData row;
        row.Category = category;
        res->stoneTable->masters.push_back(row);
    }
    SaveSlot slot;
    slot.totalPlayTime = 360000.0f;
    slot.useGateAmount = 1234567;
    slot.makeDrillAmount = 7;
    slot.totalEnchantAmount = 8;
    slot.totalRepairAmount = 9;
    slot.totaldeleteDrillAmount = 10;
    slot.totalFinishDrillAmount = 11;
    slot.totalFishingCount = 12;
    slot.GetItemData(0).useAmount = 14;
    // Destroyed: 21 blocks, 22 of category 2, 23 of 11, 24 bosses, 25 of 3 (115 in all).
    for (int row = 0; row < 5; ++row) slot.GetStoneData(row).destroyAmount = 21 + row;
    // 16 + 17 materials held; 6 kinds of fish caught of 9 seen in the list.
    slot.GetSozaiData(0).haveAmount = 16;
    slot.GetSozaiData(4).haveAmount = 17;
    for (int fish = 0; fish < 9; ++fish) slot.GetFishSaveData(fish).isFirstGot = fish % 3 != 1;
    // Every label but that of "r3", which the table lacks.
    std::map<std::string, std::string> table;
    for (int i = 0; i < 16; ++i) {
        if (i != 3) table[Key("r", i)] = Key("L", i);
    }
    auto label = [&table](const std::string& key) {
        auto it = table.find(key);
        return it == table.end() ? std::string() : it->second;
    };
    const std::string text = KirokuPanel::BuildText(label, slot);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> want = {
        "L0: 100:00:00",
        "L1: 115",
        "L2: 22",
        ": 23",
        "L4: 24",
        "L5: 1,234,567",
        "L6: 21",
        "L15: 33",
        "L7: 7",
        "L8: 8",
        "L9: 9",
        "L10: 10",
        "L11: 11",
        "L12: 12",
        "L13: 6",
        "L14: 14",
    };
    EXPECT_EQ(Lines(text), want);
}

TEST(KirokuTest, ATableThatDoesNotReadGivesEmptyLabels) {
    const std::string dir = ::testing::TempDir() + "/kiroku_strings";
    // No strings are put in this folder, so the load must come back with an empty table instead of
    // failing.
    EXPECT_TRUE(KirokuPanel::LoadTable(dir, "xx").empty());
    const KirokuPanel::Table en = KirokuPanel::LoadTable(std::string(VELMORA_SOURCE_DIR) + "/data/strings", "en");
    const KirokuPanel::Table ja = KirokuPanel::LoadTable(std::string(VELMORA_SOURCE_DIR) + "/data/strings", "ja");
    // Both languages need a non-empty text for each of r0 to r15. The count is tested first
    // because at() throws on a missing key.
    for (int i = 0; i < 16; ++i) {
        const std::string key = Key("r", i);
        EXPECT_FALSE(en.count(key) == 0 || en.at(key).empty()) << key;
        EXPECT_FALSE(ja.count(key) == 0 || ja.at(key).empty()) << key;
    }
}

}  // namespace
}  // namespace game
