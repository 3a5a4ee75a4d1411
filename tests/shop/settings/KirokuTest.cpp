// The play records' text.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/SaveSlot.h"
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
    SaveSlot slot;
    // In seconds: 360000 / 3600 = 100 hours. The hours neither wrap into days nor stop at two
    // digits.
    slot.totalPlayTime = 360000.0f;
    slot.useGateAmount = 1234567;
    slot.makeDrillAmount = 7;
    slot.totalEnchantAmount = 8;
    slot.totalRepairAmount = 9;
    slot.totaldeleteDrillAmount = 10;
    slot.totalFinishDrillAmount = 11;
    slot.totalFishingCount = 12;
    // The use count of item 0 reaches the last line, L14. The other counters also get distinct
    // values, so a swapped pair of fields would show.
    slot.GetItemData(0).useAmount = 14;
    // Every label but that of "r3", which the table lacks.
    std::map<std::string, std::string> table;
    for (int i = 0; i < 16; ++i) {
        if (i != 3) table[Key("r", i)] = Key("L", i);
    }
    // A missing key gives an empty label, as for "r3", whose line then reads ": 0" and is still
    // printed.
    auto label = [&table](const std::string& key) {
        auto it = table.find(key);
        return it == table.end() ? std::string() : it->second;
    };
    const std::string text = KirokuPanel::BuildText(label, slot);
    ASSERT_EQ(text.back(), '\n');
    // The order is not that of the keys: L15 stands between L6 and L7.
    const std::vector<std::string> want = {
        "L0: 100:00:00", "L1: 0", "L2: 0", ": 0",     "L4: 0",   "L5: 1,234,567", "L6: 0",  "L15: 0",
        "L7: 7",         "L8: 8", "L9: 9", "L10: 10", "L11: 11", "L12: 12",       "L13: 0", "L14: 14",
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
