// Computing a drill: the order of its enchants, the durability cap, the extras and what it
// hands to the hero and the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/masterdata/EnchantFactory.h"
#include "core/save/DrillSaveData.h"
#include "tests/core/save/DrillTestSupport.h"

using namespace game;
using drilltest::DrillRow;
using drilltest::EnchantRow;

namespace {

class DrillComputeTest : public drilltest::DrillTest {
protected:
    void SetUp() override {
        DrillTest::SetUp();
        row_ = AddDrillRow(DrillRow({100, 7, 3, 33, 10, 20, -5, 1}, 250, 900));
        DrillSaveData::hooks.setReise = [this](int v) { reise.push_back(v); };
        DrillSaveData::hooks.setSyuriken = [this](int v) { syuriken.push_back(v); };
        DrillSaveData::hooks.setCameraViewSize = [this](float v) { viewSize.push_back(v); };
    }
    static constexpr std::array<int, 8> kBase{100, 7, 3, 33, 10, 20, -5, 1};
    DrillSaveData Drill(std::array<int, 5> slots, std::array<int, 8> base = kBase) {
        DrillSaveData d;
        d.drillTableNumber = row_;
        d.uniqueId = 77;
        d.drillKisoStatusList = base;
        d.enchantNumList = slots;
        return d;
    }
    // The values left by applying the effects in the given order to the base values.
    std::array<int, 8> Applied(const std::vector<int>& effects, std::array<int, 8> base) {
        DrillSaveData d = Drill({-1, -1, -1, -1, -1}, base);
        d.calcStatusList = d.drillKisoStatusList;
        for (int e : effects) EnchantFactory::AddEnchant(d, e);
        return d.calcStatusList;
    }

    int row_ = 0;
    std::vector<int> reise, syuriken;
    std::vector<float> viewSize;
};

// Each row: the effects and categories of the rows in slot order, and the order in which
// they must be applied. The effects do not commute, so the test also checks that no other
// order gives the same values.
TEST_F(DrillComputeTest, OrderTable) {
    struct Case {
        const char* rule;
        std::vector<int> effects;  // of the rows in slot order A, B, C, ...
        std::vector<int> categories;
        std::vector<int> order;  // indexes into effects
    };
    // 116: + 30 to all; 136: all x 1.3; 135: Attack x 2, Defense - 9999; 132: Health and
    // Defense x 1.4; 49: Health x 1.8. On a Health of 106 the truncations of 1.4 and 1.8 in
    // either order differ.
    const std::array<int, 8> base{106, 7, 3, 33, 10, 20, -5, 1};
    const Case cases[] = {
        {"three rows 2, 2, 1 (A, B, C): C, B, A", {116, 136, 135}, {2, 2, 1}, {2, 1, 0}},
        {"three rows 1, 1, 0: C, B, A", {116, 136, 135}, {1, 1, 0}, {2, 1, 0}},
        {"three rows 0, 1, 2: as they stand", {116, 136, 135}, {0, 1, 2}, {0, 1, 2}},
        {"three rows 1, 0, 0: B, C, A", {116, 136, 135}, {1, 0, 0}, {1, 2, 0}},
        {"four rows 2, 2, 1, 1 (A, B, C, D): C, D, A, B", {116, 136, 135, 132}, {2, 2, 1, 1}, {2, 3, 0, 1}},
        {"five rows 1, 0, 1, 0, 0: stable", {116, 136, 135, 132, 49}, {1, 0, 1, 0, 0}, {1, 3, 4, 0, 2}},
        {"two rows 1, 0: swapped", {116, 136}, {1, 0}, {1, 0}},
        {"two equal rows: as they stand", {116, 136}, {3, 3}, {0, 1}},
    };
    for (const auto& c : cases) {
        res_->enchantTable->masters.clear();
        std::array<int, 5> slots{-1, -1, -1, -1, -1};
        for (size_t i = 0; i < c.effects.size(); ++i) {
            slots[i] = AddEnchantRow(EnchantRow(c.effects[i], c.categories[i]));
        }
        DrillSaveData d = Drill(slots, base);
        d.CalcAddKouka();

        std::vector<int> expectedOrder;
        for (int i : c.order) expectedOrder.push_back(c.effects[static_cast<size_t>(i)]);
        const std::array<int, 8> expected = Applied(expectedOrder, base);
        EXPECT_EQ(d.calcStatusList, expected) << c.rule;

        std::vector<int> perm = c.effects;
        std::sort(perm.begin(), perm.end());
        do {
            if (perm != expectedOrder) {
                EXPECT_NE(Applied(perm, base), expected) << c.rule << ": another order gives the same values";
            }
        } while (std::next_permutation(perm.begin(), perm.end()));
    }
}

TEST_F(DrillComputeTest, AnAddOfALowerCategoryCountsIntoTheMultiply) {
    const int add = AddEnchantRow(EnchantRow(0, 0));   // Health + 10
    const int mul = AddEnchantRow(EnchantRow(46, 1));  // Health x 1.15
    const int mulFirst = AddEnchantRow(EnchantRow(46, 0));
    const int addLater = AddEnchantRow(EnchantRow(0, 1));
    struct Case {
        const char* rule;
        std::array<int, 5> slots;
        int health;
    };
    const Case cases[] = {
        {"(100 + 10) x 1.15 = 126.5 gives 126", {-1, -1, -1, add, mul}, 126},
        {"slot order does not matter, Category does", {-1, -1, -1, mul, add}, 126},
        {"the reverse categories: 100 x 1.15 + 10 = 125", {-1, -1, -1, mulFirst, addLater}, 125},
    };
    for (const auto& c : cases) {
        DrillSaveData d = Drill(c.slots);
        EXPECT_EQ(d.GetCalcStatusList()[0], c.health) << c.rule;
    }
}

TEST_F(DrillComputeTest, ComputingResetsTheExtrasAndHandsThemOn) {
    const int noneDestroy = AddEnchantRow(EnchantRow(90, 0));
    const int light = AddEnchantRow(EnchantRow(95, 0));
    const int seire = AddEnchantRow(EnchantRow(100, 0));
    const int shuriken = AddEnchantRow(EnchantRow(128, 0));
    const int vision = AddEnchantRow(EnchantRow(125, 0));
    DrillSaveData d = Drill({noneDestroy, light, seire, shuriken, vision});
    d.nowDurability = 12.5f;
    d.isSokan = true;
    d.isRock = true;
    d.expAmount = 40;  // a stale value of the last save
    d.isAddHori8 = true;
    d.CalcAddKouka();
    EXPECT_TRUE(d.isNoneDestroy);
    EXPECT_EQ(d.lightAmount, 5);
    EXPECT_EQ(d.seireLevel, 5);
    EXPECT_EQ(d.syurikenLevel, 3);
    EXPECT_EQ(d.addVision, 6);
    EXPECT_EQ(d.expAmount, 0);
    EXPECT_FALSE(d.isAddHori8);
    EXPECT_EQ(reise, (std::vector<int>{5}));
    EXPECT_EQ(syuriken, (std::vector<int>{3}));
    EXPECT_EQ(viewSize, (std::vector<float>{18.0f}));

    // No enchants: view size 12, no spirit, no shuriken, every extra cleared.
    d.enchantNumList = {-1, -1, -1, -1, -1};
    d.CalcAddKouka();
    EXPECT_FALSE(d.isNoneDestroy);
    EXPECT_EQ(d.lightAmount, 0);
    EXPECT_EQ(d.addVision, 0);
    EXPECT_EQ(reise.back(), 0);
    EXPECT_EQ(syuriken.back(), 0);
    EXPECT_EQ(viewSize.back(), 12.0f);
    EXPECT_EQ(d.calcStatusList, d.drillKisoStatusList);
    // Left alone by the computation.
    EXPECT_EQ(d.nowDurability, 12.5f);
    EXPECT_TRUE(d.isSokan);
    EXPECT_TRUE(d.isRock);
    EXPECT_EQ(d.enchantNumList, (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(DrillComputeTest, UnsetHooksDoNothing) {
    DrillSaveData::hooks = {};
    DrillSaveData d = Drill({-1, -1, -1, -1, -1});
    d.CalcAddKouka();
    EXPECT_EQ(d.calcStatusList, d.drillKisoStatusList);
}

TEST_F(DrillComputeTest, AwakeningSwitchesTheDurabilityCap) {
    const int durability = AddEnchantRow(EnchantRow(40, 0));  // + 200
    DrillSaveData d = Drill({-1, -1, -1, -1, durability});
    d.nowDurability = 400.0f;
    d.CalcAddKouka();
    EXPECT_EQ(d.maxDurability, 450);  // Durability 250 + 200
    d.plusAmount = 1;
    EXPECT_EQ(d.maxDurability, 450);  // only at the next computation
    d.CalcAddKouka();
    EXPECT_EQ(d.maxDurability, 1100);  // AD 900 + 200
    d.enchantNumList = {-1, -1, -1, -1, -1};
    d.CalcAddKouka();
    EXPECT_EQ(d.maxDurability, 900);
    EXPECT_EQ(d.nowDurability, 400.0f);  // not clamped to the lower cap
}

TEST_F(DrillComputeTest, GetCalcStatusListReturnsTheArrayItself) {
    const int attack = AddEnchantRow(EnchantRow(12, 0));  // Attack + 40
    DrillSaveData d = Drill({-1, -1, -1, -1, attack});
    std::array<int, 8>& values = d.GetCalcStatusList();
    EXPECT_EQ(&values, &d.calcStatusList);
    EXPECT_EQ(values[2], 43);
    d.enchantNumList[4] = -1;
    d.GetCalcStatusList();
    EXPECT_EQ(values[2], 3);  // the same array, recomputed
}

TEST_F(DrillComputeTest, RowsTheTablesDoNotHoldAreSkipped) {
    const int health = AddEnchantRow(EnchantRow(0, 0));  // row 0: Health + 10
    struct Case {
        const char* rule;
        std::array<int, 5> slots;
        int health;
    };
    const Case cases[] = {
        {"a slot past the enchant table is skipped, the rest applies", {-1, -1, health, 1, 999}, 110},
        {"slots below -1 count as empty", {-7, -2, -1, health, -1}, 110},
    };
    for (const auto& c : cases) {
        DrillSaveData d = Drill(c.slots);
        d.CalcAddKouka();
        EXPECT_EQ(d.calcStatusList[0], c.health) << c.rule;
    }

    // A drill row the drill table does not hold keeps its durability cap.
    DrillSaveData d = Drill({-1, -1, -1, -1, health});
    d.drillTableNumber = 42;
    d.maxDurability = 333;
    d.CalcAddKouka();
    EXPECT_EQ(d.maxDurability, 333);
    EXPECT_EQ(d.calcStatusList[0], 110);

    // No enchant table at all: nothing applies.
    res_->enchantTable.reset();
    DrillSaveData e = Drill({-1, -1, -1, -1, 0});
    e.CalcAddKouka();
    EXPECT_EQ(e.calcStatusList, e.drillKisoStatusList);
    EXPECT_EQ(viewSize.back(), 12.0f);
}

// The drill in hand with effect 111 reads the other equipped drill as its own computation
// left it.
TEST_F(DrillComputeTest, ShareOfTheOtherEquippedDrill) {
    const int share = AddEnchantRow(EnchantRow(111, 0));
    const int attack = AddEnchantRow(EnchantRow(13, 0));  // Attack + 80
    DrillSaveData hand = Drill({-1, -1, -1, -1, share});
    hand.uniqueId = 5;
    DrillSaveData other = Drill({-1, -1, -1, -1, attack});
    other.uniqueId = 6;
    slot_.drillSaveList = {hand, other};
    slot_.heroData.activeDrillUniqueIdList = {6, 5, 0};
    slot_.heroData.setDrillIndex = 1;

    slot_.drillSaveList[1].CalcAddKouka();  // the other drill first, as the hero's status does
    const std::array<int, 8>& values = slot_.drillSaveList[0].GetCalcStatusList();
    // Base (100, 7, 3, 33, 10, 20, -5, 1) + 110/1000 of (100, 7, 83, 33, 10, 20, -5, 1).
    EXPECT_EQ(values, (std::array<int, 8>{111, 7, 12, 36, 11, 22, -5, 1}));

    slot_.heroData.setDrillIndex = 0;  // now the other drill is in hand
    EXPECT_EQ(slot_.drillSaveList[0].GetCalcStatusList(), slot_.drillSaveList[0].drillKisoStatusList);
}

}  // namespace
