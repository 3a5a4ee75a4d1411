#include <gtest/gtest.h>

#include <climits>

#include "core/save/SaveJson.h"
#include "core/save/SaveLimits.h"
#include "core/save/SaveModel.h"
#include "tests/core/save/SaveTestSupport.h"

using namespace game;

namespace {

class SaveJsonTest : public savetest::SaveFolderTest {};

TEST_F(SaveJsonTest, MissingKeysKeepTheConstructorsValues) {
    SaveModel* m = MakeModel();
    ASSERT_TRUE(m->OverlayJsonText(R"({"commonSaveData":{"crystal":5},
        "saveSlots":[{"gold":7,"heroData":{"setDrillIndex":1},"sozaiSaveList":[{"haveAmount":3}],
                      "accessoryPresetDataList":[{"presetName":"mine"}]}]})"));
    const CommonSaveData& c = m->commonSaveData;
    EXPECT_EQ(c.crystal, 5);
    EXPECT_EQ(c.hikitugiEnableCount, 3);
    EXPECT_EQ(c.bgmValue, 5);
    EXPECT_EQ(c.seValue, 5);
    EXPECT_FLOAT_EQ(c.nagaoshiValue, 1.0f);
    EXPECT_TRUE(c.isDamageEffect);
    EXPECT_EQ(c.userName, "no name");
    ASSERT_EQ(m->saveSlots.size(), 1u);
    const SaveSlot& s = m->saveSlots[0];
    EXPECT_EQ(s.gold, 7);
    EXPECT_EQ(s.heroImageNum, 1);
    EXPECT_EQ(s.backVelmoraCavePos, engine::Vector2Int(100, 513));
    EXPECT_EQ(s.makeDrillAmountSyuruiList, std::vector<int>{0});
    EXPECT_EQ(s.heroData.setDrillIndex, 1);
    EXPECT_EQ(s.heroData.kisoStatusList, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.heroData.accessoryUnlockList,
              (std::array<bool, 10>{true, true, false, false, false, false, false, false, false, false}));
    ASSERT_EQ(s.sozaiSaveList.size(), 1u);
    EXPECT_EQ(s.sozaiSaveList[0].haveAmount, 3);
    EXPECT_TRUE(s.sozaiSaveList[0].isShow);
    EXPECT_EQ(s.accessoryPresetDataList[0].presetName, "mine");
    EXPECT_EQ(s.accessoryPresetDataList[0].acceIndexList[9], -1);
}

TEST_F(SaveJsonTest, RoundTripKeepsEveryValueAndTheFieldOrder) {
    SaveModel* m = MakeModel();
    m->DataInit();
    m->commonSaveData.pass = "abc123xyz";
    m->commonSaveData.nagaoshiValue = 0.35f;
    m->commonSaveData.isPatch110 = true;
    SaveSlot& s = m->GetNowSaveSlot();
    s.totalExp = 123'456'789'012LL;
    s.totalPlayTime = 4567.25f;
    s.kokuinEnableBool[19] = true;
    s.kakinItemKouka[12] = 1;
    s.backVelmoraCavePos = {3, 4};
    s.GetTimeAtkData(2).bestTime = 61.5f;
    s.warpSaveDataList.emplace_back(7, engine::Vector2Int{8, 9});
    s.warpSaveDataList.back().pointName = "camp";
    DrillSaveData d;
    d.uniqueId = -1234567;
    d.drillName = "44Kz";
    d.nowDurability = 12.75f;
    d.enchantNumList = {-1, -1, 3, 8, 40};
    d.drillKisoStatusList = {1, 2, 3, 4, 5, 6, 7, 8};
    s.AddDrillData(d);
    m->saveSlots.push_back(SaveSlot{});
    const std::string text = m->ToJsonText();

    SaveModel* other = MakeModel();
    other->DataInit();
    ASSERT_TRUE(other->OverlayJsonText(text));
    EXPECT_EQ(other->ToJsonText(), text);
    EXPECT_EQ(other->saveSlots[0].drillSaveList[0].enchantNumList, d.enchantNumList);
    EXPECT_EQ(other->saveSlots.size(), 2u);

    const auto doc = SaveJsonValue::parse(text);
    auto it = doc["commonSaveData"].begin();
    EXPECT_EQ(it.key(), "isKiyaku");
    EXPECT_EQ((++it).key(), "isReadHowToPlay");
    EXPECT_EQ((++it).key(), "userID");
    EXPECT_TRUE(doc["commonSaveData"]["mapCreateVersionCode"].is_null());  // none until a field is made
}

TEST_F(SaveJsonTest, ValuesOfTheWrongKindOrSizeAreContained) {
    SaveModel* m = MakeModel();
    m->DataInit();
    ASSERT_TRUE(m->OverlayJsonText(R"({"commonSaveData":{"crystal":1e30,"freeCrystal":"lots","bgmValue":-9999999999,
        "pass":null,"userName":7,"isNoAds":1},
        "saveSlots":[{"gold":18446744073709551615,"storyRank":3.9,"kokuinLevelList":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22],
        "heroData":{"kisoStatusList":[9,9]},"backVelmoraCavePos":{"x":"a","y":12},"timeAtkList":[{"bestTime":"fast"}, 5]}]})"));
    const auto& c = m->commonSaveData;
    EXPECT_EQ(c.crystal, CommonSaveData::MAX_CRYSTAL_AMOUNT);  // saturated, then held to the account's limit
    EXPECT_EQ(c.freeCrystal, 0);
    EXPECT_EQ(c.bgmValue, 0);  // saturated on reading, then brought into the volume range
    EXPECT_TRUE(c.pass.empty());
    EXPECT_EQ(c.userName, "no name");
    EXPECT_FALSE(c.isNoAds);
    const auto& s = m->saveSlots[0];
    // Saturated, then held to the gold limit at the slot's artifact 18 level (19).
    const int64_t goldLimit = savelimits::MaxMoneyFor(19);
    EXPECT_EQ(s.gold, goldLimit);
    EXPECT_EQ(s.storyRank, 3);
    EXPECT_EQ(s.kokuinLevelList[19], 20);
    EXPECT_EQ(s.heroData.kisoStatusList, (std::array<int, 8>{9, 9, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.backVelmoraCavePos, engine::Vector2Int(100, 12));
    ASSERT_EQ(s.timeAtkList.size(), 2u);
    EXPECT_EQ(s.timeAtkList[0].bestTime, 0.0f);
    EXPECT_FALSE(m->OverlayJsonText("[1,2]"));
    EXPECT_FALSE(m->OverlayJsonText("{broken"));
    EXPECT_EQ(m->saveSlots[0].gold, goldLimit);  // nothing changed
}

}  // namespace
