// The drill record: the roll of a new drill, its slots and its labels.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "core/save/DrillSaveData.h"
#include "engine/crypto/Crypto.h"
#include "tests/core/save/DrillTestSupport.h"

using namespace game;
using drilltest::DrillRow;

namespace {

class DrillRollTest : public drilltest::DrillTest {};

// Each row: one base value, the factor r of every draw, the rolled value. The product is
// taken in single precision, then rounded half to even.
TEST_F(DrillRollTest, RollRulesTable) {
    // All eight statuses get the same base and the same factor, so one expected number covers the
    // whole record.
    struct Case {
        const char* rule;
        int base;
        float r;
        int rolled;
    };
    // A base of 0 or below is not scaled: with the factor applied, -5 would become -4 at 0.8 and
    // -6 at 1.2. For the largest int the product is about 2.58 billion, which no longer fits, so
    // the result stops at the maximum instead of wrapping.
    const Case cases[] = {
        {"base 0 stays at the lowest factor", 0, 0.8f, 0},
        {"base 0 stays at the highest factor", 0, 1.2f, 0},
        {"base -5 stays at the lowest factor", -5, 0.8f, -5},
        {"base -5 stays at the highest factor", -5, 1.2f, -5},
        {"lowest factor 0.8 reached", 10, 0.8f, 8},
        {"highest factor 1.2 reached", 10, 1.2f, 12},
        {"10 x 1.05 = 10.5 (float) gives the even 10", 10, 1.05f, 10},
        {"10 x 1.15 = 11.5 (float; 11.4999998 in double) gives the even 12", 10, 1.15f, 12},
        {"3 x 1.2 = 3.6 rounds to 4", 3, 1.2f, 4},
        {"a large base saturates", std::numeric_limits<int>::max(), 1.2f, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the table holds just the row under test.
        res_->drillTable->masters.clear();
        const int row = AddDrillRow(DrillRow({c.base, c.base, c.base, c.base, c.base, c.base, c.base, c.base}));
        ScriptFactor(c.r);
        // Draws logged by the case before must go, or the count of eight below would be wrong.
        floatCalls.clear();
        DrillSaveData d(row);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d.drillKisoStatusList[static_cast<size_t>(i)], c.rolled) << c.rule << ", status " << i;
        // A draw for every status, whatever its base value, over DRILL_MIN_RATE to DRILL_MAX_RATE.
        ASSERT_EQ(floatCalls.size(), 8u) << c.rule;
        for (auto [lo, hi] : floatCalls) {
            EXPECT_EQ(lo, 0.8f) << c.rule;
            EXPECT_EQ(hi, 1.2f) << c.rule;
        }
    }
}

TEST_F(DrillRollTest, EachStatusHasItsOwnDraw) {
    const int row = AddDrillRow(DrillRow({10, 20, 30, 40, 50, 60, 70, 80}));
    // The draws are used up in status order. 70 x 1.15 comes to 80.5 in single precision and
    // rounds to the even 80, the same as 80 x 1.0 beside it.
    floats = {0.8f, 1.2f, 1.0f, 1.1f, 0.9f, 1.05f, 1.15f, 1.0f};
    DrillSaveData d(row);
    EXPECT_EQ(d.drillKisoStatusList, (std::array<int, 8>{8, 24, 30, 44, 45, 63, 80, 80}));
    EXPECT_EQ(d.calcStatusList, d.drillKisoStatusList);
}

// Artifact 19 (switch and stored level in the slot) and addAmountSelectNumber.
TEST_F(DrillRollTest, ArtifactNineteenTable) {
    // At level 3 the bonus is 30 and goes to the one status that the number selects. It also
    // reaches a base of 0 or below, which the roll otherwise leaves alone: -5 + 30 = 25.
    struct Case {
        const char* rule;
        bool on;
        int level;
        int selectBefore;  // addAmountSelectNumber before the roll
        int drawn;         // the scripted integer draw (used only when one is made)
        bool expectDraw;
        std::array<int, 8> rolled;
    };
    // Base values 5, 0, 70, 0, 0, -5, 0, 0 and r = 1.0 for every status.
    const Case cases[] = {
        {"on at level 3, number 2: Attack (70 + 30) x r", true, 3, 2, 0, false, {5, 0, 100, 0, 0, -5, 0, 0}},
        {"on, number -1: a number 0 to 7 is drawn (5)", true, 3, -1, 5, true, {5, 0, 70, 0, 0, 25, 0, 0}},
        {"on, drawn number 1 raises a base of 0", true, 3, -1, 1, true, {5, 30, 70, 0, 0, -5, 0, 0}},
        {"off: no draw, no bonus even with a number set", false, 3, 2, 0, false, {5, 0, 70, 0, 0, -5, 0, 0}},
        {"off, number -1: no draw", false, 3, -1, 0, false, {5, 0, 70, 0, 0, -5, 0, 0}},
        {"on at level 0: nothing added", true, 0, 2, 0, false, {5, 0, 70, 0, 0, -5, 0, 0}},
    };
    const int row = AddDrillRow(DrillRow({5, 0, 70, 0, 0, -5, 0, 0}));
    for (const auto& c : cases) {
        slot_.KokuinToggleBool[19] = c.on;
        slot_.kokuinLevelList[19] = c.level;
        // This number is static and every roll uses it up, so each case has to set it again.
        DrillSaveData::addAmountSelectNumber = c.selectBefore;
        // Assigned afresh for each case, because a case that makes no draw leaves its scripted
        // number behind.
        ints = {c.drawn};
        intCalls.clear();
        // A factor of 1.0 changes nothing, so any difference from the base values is the bonus.
        ScriptFactor(1.0f);
        DrillSaveData d(row);
        EXPECT_EQ(d.drillKisoStatusList, c.rolled) << c.rule;
        // The number returns to -1 even when the artifact is off, so a selection lasts for one
        // roll and cannot leak into the next drill.
        EXPECT_EQ(DrillSaveData::addAmountSelectNumber, -1) << c.rule;
        if (c.expectDraw) {
            ASSERT_EQ(intCalls.size(), 1u) << c.rule;
            // The upper bound is exclusive: 0 to 7, one number for each status.
            EXPECT_EQ(intCalls[0], (std::pair<int, int>{0, 8})) << c.rule;
        } else {
            EXPECT_TRUE(intCalls.empty()) << c.rule;
        }
    }
}

TEST_F(DrillRollTest, ArtifactBonusIsScaledByTheSameFactor) {
    const int row = AddDrillRow(DrillRow({0, 0, 70, 0, 0, 0, 0, 0}));
    slot_.KokuinToggleBool[19] = true;
    slot_.kokuinLevelList[19] = 3;
    DrillSaveData::addAmountSelectNumber = 2;
    // The factor shows the order of the steps: scaling first would give 70 x 1.15 = 80.5, rounded
    // to 80, and then 80 + 30 = 110 instead of 115.
    ScriptFactor(1.15f);
    DrillSaveData d(row);
    EXPECT_EQ(d.drillKisoStatusList[2], 115);  // (70 + 30) x 1.15f = 115 in single precision
    EXPECT_EQ(DrillSaveData::addAmountSelectNumber, -1);
}

TEST_F(DrillRollTest, ANewDrill) {
    const int row = AddDrillRow(DrillRow({10, 3, 0, 0, 0, 0, 0, 0}, 250, 900, "Copper drill"));
    slot_.makeDrillAmount = 7;
    // An owned drill gives the new one an ID that it must not repeat.
    DrillSaveData owned;
    owned.uniqueId = 1234;
    slot_.drillSaveList.push_back(owned);
    ScriptFactor(1.0f);
    DrillSaveData d(row);
    EXPECT_EQ(d.drillTableNumber, row);
    EXPECT_EQ(d.calcStatusList, d.drillKisoStatusList);
    EXPECT_EQ(d.drillKisoStatusList, (std::array<int, 8>{10, 3, 0, 0, 0, 0, 0, 0}));
    // A new drill has plusAmount 0, so the cap is the row's 250 and not its awakened 900, and the
    // drill starts at full durability.
    EXPECT_EQ(d.maxDurability, 250);
    EXPECT_EQ(d.nowDurability, 250.0f);
    EXPECT_EQ(d.enchantNumList, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    // The row's name is not copied into the record: drillName stays empty and GetDrillNickName
    // looks the name up when asked.
    EXPECT_TRUE(d.drillName.empty());
    EXPECT_EQ(d.GetDrillNickName(), "Copper drill");
    EXPECT_EQ(d.creationIndex, 7);
    EXPECT_NE(d.uniqueId, 0);
    EXPECT_NE(d.uniqueId, 1234);
    EXPECT_EQ(d.plusAmount, 0);
    EXPECT_FALSE(d.isRock);
    EXPECT_FALSE(d.isSokan);
    EXPECT_EQ(d.GetPlusAmountText(), "");
}

TEST_F(DrillRollTest, WithoutASlotTheArtifactIsOffAndTheCreationIndexZero) {
    const int row = AddDrillRow(DrillRow({0, 0, 70, 0, 0, 0, 0, 0}));
    EffectSeams::slot = nullptr;
    // Number 2 selects Attack, so a bonus applied without a slot would show as more than 70 there.
    DrillSaveData::addAmountSelectNumber = 2;
    ScriptFactor(1.0f);
    DrillSaveData d(row);
    EXPECT_EQ(d.drillKisoStatusList[2], 70);
    EXPECT_EQ(d.creationIndex, 0);
    EXPECT_NE(d.uniqueId, 0);
    EXPECT_TRUE(intCalls.empty());
    EXPECT_EQ(DrillSaveData::addAmountSelectNumber, -1);
}

TEST_F(DrillRollTest, ARowOutsideTheTableRollsZeros) {
    AddDrillRow(DrillRow({10, 10, 10, 10, 10, 10, 10, 10}));
    DrillSaveData::addAmountSelectNumber = 3;
    // The table holds only row 0. A row it lacks gives a record of zeros and an empty name, yet
    // the selected number is still used up.
    DrillSaveData d(5);
    EXPECT_EQ(d.drillKisoStatusList, (std::array<int, 8>{}));
    EXPECT_EQ(d.maxDurability, 0);
    EXPECT_EQ(DrillSaveData::addAmountSelectNumber, -1);
    EXPECT_EQ(d.GetDrillNickName(), "");
    DrillSaveData negative(-1);
    EXPECT_EQ(negative.drillKisoStatusList, (std::array<int, 8>{}));
}

// ---- slots and labels ----

TEST(DrillSlotsTest, AddEnchantTable) {
    // The sort is ascending, so empty slots (-1) gather at the front. The first case goes from
    // {-1, -1, -1, 5, 40} to {12, -1, -1, 5, 40} and, once sorted, to {-1, -1, 5, 12, 40}.
    struct Case {
        const char* rule;
        std::array<int, 5> before;
        int add;
        std::array<int, 5> after;
    };
    const Case cases[] = {
        {"first -1 taken, then sorted", {-1, -1, -1, 5, 40}, 12, {-1, -1, 5, 12, 40}},
        {"into empty slots", {-1, -1, -1, -1, -1}, 7, {-1, -1, -1, -1, 7}},
        {"last free slot", {-1, 1, 2, 3, 4}, 0, {0, 1, 2, 3, 4}},
        {"full drill: nothing", {1, 2, 3, 4, 5}, 12, {1, 2, 3, 4, 5}},
        {"the same row twice", {-1, -1, -1, -1, 9}, 9, {-1, -1, -1, 9, 9}},
    };
    for (const auto& c : cases) {
        DrillSaveData d;
        d.enchantNumList = c.before;
        d.AddEnchant(c.add);
        EXPECT_EQ(d.enchantNumList, c.after) << c.rule;
    }
}

TEST(DrillSlotsTest, SlotCountsTable) {
    // A slot is free only at exactly -1 and counted only from 0 up; row 0 is a real enchant.
    struct Case {
        std::array<int, 5> slots;
        bool available;
        int amount;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1, -1}, true, 0},
        {{-1, -1, 5, 12, 40}, true, 3},
        {{0, 1, 2, 3, 4}, false, 5},
        {{-1, 0, 0, 0, 0}, true, 4},
        {{-2, 0, 0, 0, 0}, false, 4},  // neither empty (-1) nor a row: not counted, not free
    };
    for (const auto& c : cases) {
        DrillSaveData d;
        d.enchantNumList = c.slots;
        EXPECT_EQ(d.IsSlotAvailable(), c.available);
        EXPECT_EQ(d.GetEnchantAmount(), c.amount);
    }
}

TEST(DrillSlotsTest, PlusAmountTextTable) {
    // Level 0 shows nothing, and from 100 on the text stays "MAX" however high the level is.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "+1"}, {99, "+99"}, {100, "MAX"}, {150, "MAX"}, {12, "+12"}, {1000, "MAX"}};
    for (auto [level, text] : cases) {
        DrillSaveData d;
        d.plusAmount = level;
        EXPECT_EQ(d.GetPlusAmountText(), text) << level;
    }
}

class DrillNickNameTest : public drilltest::DrillTest {};

TEST_F(DrillNickNameTest, NickNameTable) {
    const int row = AddDrillRow(DrillRow({}, 100, 300, "Iron drill"));
    // The record keeps nicknames as Base64 of their UTF-8 bytes, so the test encodes them the same
    // way.
    auto b64 = [](std::string bytes) { return engine::crypto::Base64Encode(bytes); };
    struct Case {
        const char* rule;
        std::string stored;
        std::string shown;
    };
    // The decoded bytes are taken whole or not at all: "ab" followed by 0xFF shows the row's name,
    // not "ab". "RGlnZ2V" has seven characters, so its last group of four is incomplete.
    const Case cases[] = {
        {"no nickname: the row's name", "", "Iron drill"},
        {"ASCII nickname", b64("Digger"), "Digger"},
        {"Japanese nickname", b64("掘削くん"), "掘削くん"},
        {"not Base64: the row's name", "@@not base64@@", "Iron drill"},
        {"six bytes: Base64 without padding", "RGlnZ2Vy", "Digger"},
        {"cut Base64: the row's name", "RGlnZ2V", "Iron drill"},
        {"a stray byte 0xFF: the row's name", b64("ab\xFF"), "Iron drill"},
        {"overlong '/': the row's name", b64("\xC0\xAF"), "Iron drill"},
        {"a surrogate: the row's name", b64("\xED\xA0\x80"), "Iron drill"},
        {"a cut sequence: the row's name", b64("\xE3\x81"), "Iron drill"},
        {"above U+10FFFF: the row's name", b64("\xF4\x90\x80\x80"), "Iron drill"},
        {"a four-byte character", b64("\xF0\x9F\x94\xA8"), "\xF0\x9F\x94\xA8"},
    };
    for (const auto& c : cases) {
        DrillSaveData d;
        d.drillTableNumber = row;
        d.drillName = c.stored;
        EXPECT_EQ(d.GetDrillNickName(), c.shown) << c.rule;
    }
}

TEST_F(DrillNickNameTest, TheRowsNameFollowsTheLocaleChosenAtFirstUse) {
    // Set before the name is first read, because a row keeps the language it chose then.
    MasterSeams::locale = [] { return std::optional<std::string>("ja"); };
    const int row = AddDrillRow(DrillRow({}, 100, 300, "Iron drill"));
    DrillSaveData d;
    d.drillTableNumber = row;
    EXPECT_EQ(d.GetDrillNickName(), "ドリル");
}

}  // namespace
