// The texts of the ranking rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/save/CommonSaveData.h"
#include "core/ui/FrameHooks.h"
#include "shop/online/FishRankingContent.h"
#include "shop/online/RaceRankingContent.h"
#include "shop/online/RankingRow.h"

namespace game {
namespace {

TEST(RankingRowTest, FishSizesInTheShortestFormThatReadsBack) {
    // Sizes are held in hundredths of a centimetre, so 12345 reads 123.45 and 10 reads 0.1;
    // trailing zeros are dropped, and the point with them.
    const std::pair<int, const char*> cases[] = {
        {12345, "123.45cm"}, {12000, "120cm"}, {1, "0.01cm"}, {0, "0cm"}, {10, "0.1cm"}, {99999, "999.99cm"}, {10000000, "100000cm"},  // no exponent
        {2147483647, "21474836cm"},                                                                                                    // the float nearest 21474836.47
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(FishRankingContent::SizeText(size), text) << size;
}

// The level shown is the value plus one. At the int32 maximum the sum is 2147483648, which no
// longer fits in 32 bits.
TEST(RankingRowTest, RaceLevelsCountFromOneIn64Bits) {
    EXPECT_EQ(RaceRankingContent::RankText(0), "Lv.1");
    EXPECT_EQ(RaceRankingContent::RankText(4), "Lv.5");
    EXPECT_EQ(RaceRankingContent::RankText(std::numeric_limits<int32_t>::max()), "Lv.2147483648");
}

TEST(RankingRowTest, OwnRowsShowTheCurrentName) {
    CommonSaveData c;
    c.userID = "ABCDEFGHJKLM";
    c.userName = "Hero";
    // The hook hands out the address of the local c, so the later clearing of its userID is seen
    // too, and the hook must be reset before c goes out of scope.
    FrameHooks::commonSaveData = [&c] { return &c; };
    struct Case {
        const char* uid;
        const char* name;
        const char* shown;
        bool own;
    };
    const Case cases[] = {
        {"ABCDEFGHJKLM", "OldName", "Hero", true},
        {"ZZZZZZZZZZZZ", "Mika", "Mika", false},
        {"", "Nobody", "Nobody", false},
    };
    for (const Case& k : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves it unwritten fails.
        bool own = !k.own;
        EXPECT_EQ(RankingRow::ShownName(k.uid, k.name, &own), k.shown) << k.uid;
        EXPECT_EQ(own, k.own) << k.uid;
    }
    // A player without an ID yet owns no row, not even one with an empty uid.
    c.userID.clear();
    bool own = true;
    EXPECT_EQ(RankingRow::ShownName("", "Nobody", &own), "Nobody");
    EXPECT_FALSE(own);
    FrameHooks::ResetForTests();
}

}  // namespace
}  // namespace game
