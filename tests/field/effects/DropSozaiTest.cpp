// Drops: when they are picked up or start to fly, their icon sizes, and what picking
// them up credits and announces.
#include <gtest/gtest.h>

#include "EffectsWorld.h"

using namespace game;
using effectstest::EffectsWorld;

namespace {

class DropTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.w.PutHero(10, 20);  // centre (10.5, 20.5)
        SaveModel::Instance()->commonSaveData.isNotShowItem = false;
    }
    DropSozai* Make(engine::Vector2 at, int syurui, int n, int amount) {
        engine::GameObject* g = e.drops->CreateDropSozai(at, syurui, n, amount);
        return g ? g->GetComponent<DropSozai>() : nullptr;
    }
    int64_t Gold() { return e.slot().gold; }
    EffectsWorld e;
};

TEST_F(DropTest, OnTheHeroPickedAfterThreeTenthsElsewhereFlyingFromOnePointTwo) {
    DropSozai* here = Make({10.5f, 20.5f}, DropSozai::Sozai, 3, 2);
    DropSozai* far = Make({14.5f, 20.5f}, DropSozai::Sozai, 3, 1);
    ASSERT_TRUE(here && far);
    // A drop destroys itself once picked up, which would leave the raw pointers dangling. A Ref
    // turns false instead, and that is how the tests see the removal.
    engine::Ref<DropSozai> hereRef(here), farRef(far);
    // At 60 frames a second 0.3 s is 18 frames, so after 17 the drop must still exist and nothing
    // may be credited.
    e.w.game.RunFrames(17);
    EXPECT_TRUE(hereRef);
    EXPECT_EQ(e.slot().GetSozaiData(3).haveAmount, 0);
    e.w.game.RunFrames(1);  // 0.3 s
    e.w.game.RunFrames(1);  // destruction is deferred to the end of the frame
    EXPECT_FALSE(hereRef);
    EXPECT_EQ(e.slot().GetSozaiData(3).haveAmount, 2);
    // The other one waits where it was made until 1.2 s have passed.
    e.w.game.RunFrames(71 - 19);
    ASSERT_TRUE(farRef);
    EXPECT_EQ(farRef->transform().position(), (engine::Vector3{14.5f, 20.5f, 0}));
    e.w.game.RunFrames(1);  // 1.2 s: the first step toward the hero, 12 cells a second
    EXPECT_NEAR(farRef->transform().position().x, 14.5f - 12.0f / 60.0f, 1e-4f);
    // The drop started 4 cells away and covers 0.2 cells a frame, so about 20 steps bring it to
    // the hero; 30 frames leave room for the deferred destruction.
    e.w.game.RunFrames(30);
    EXPECT_FALSE(farRef);
    EXPECT_EQ(e.slot().GetSozaiData(3).haveAmount, 3);
}

TEST_F(DropTest, FlightFollowsTheHeroAndAddsHisSpeed) {
    // The hook stands in for a walking hero, whose speed is added to the drop's own 12 cells a
    // second. EffectsWorld resets the hooks, so the lambda does not outlive the test.
    DropSozai::hooks.heroMoveSpeed = [] { return 6.0f; };
    DropSozai* d = Make({10.5f, 30.5f}, DropSozai::Item, 0, 1);
    engine::Ref<DropSozai> ref(d);
    // The first step falls on frame 72 (1.2 s), so 73 frames make exactly two steps.
    e.w.game.RunFrames(73);
    // Two steps of (12 + 6) / 60 straight down.
    EXPECT_NEAR(ref->transform().position().y, 30.5f - 2 * 18.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ref->transform().position().x, 10.5f);
    e.w.PutHero(2, 30);  // the hero moves off: the drop turns toward him
    // From about (10.5, 29.9) to the new centre (2.5, 30.5) is some 8 cells, or 27 steps of 0.3,
    // well within 60 frames.
    e.w.game.RunFrames(60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(e.slot().GetItemData(0).haveAmount, 1);
}

TEST_F(DropTest, IconScaleByAmount) {
    // The values follow 1 + amount / 10 and stay at 6 from 50 upward: 25 gives 3.5, while 100
    // gives 6 and not 11.
    const std::pair<int, float> cases[] = {{1, 1.1f}, {10, 2.0f}, {25, 3.5f}, {50, 6.0f}, {100, 6.0f}};
    for (auto [amount, scale] : cases) EXPECT_FLOAT_EQ(DropSozai::IconScale(amount), scale) << amount;
    // The picture carries the scale: its side is 0.4 cells times the icon scale.
    DropSozai* d = Make({0, 0}, DropSozai::Sozai, 7, 25);
    ASSERT_TRUE(d && d->sozaiImage && d->sozaiImage->sprite);
    const float side = d->sozaiImage->sprite->worldSize().x * d->sozaiImage->transform().localScale().x;
    EXPECT_NEAR(side, 0.4f * 3.5f, 1e-4f);
}

TEST_F(DropTest, MaterialsOverTheLimitPayGoldWithTheMerchantCrown) {
    SaveSlot& s = e.slot();
    e.w.rm->sozaiTable->masters[7].SellValue = 300;
    s.GetSozaiData(7).haveAmount = 990;
    // Marked as already found, so this credit is not a first find, which would announce drills.
    s.GetSozaiData(7).isFirstGot = true;
    s.GetAccessoryData(29).plusAmount = 10;
    s.GetAccePresetData().acceIndexList[0] = 29;
    const int64_t before = Gold();
    DropSozai::Credit(DropSozai::Sozai, 7, 25);
    // 990 + 25 is 1015, which is 15 over the limit of 1000. Each surplus piece pays 30, a tenth of
    // the sell value 300, at this crown's plusAmount of 10.
    EXPECT_EQ(Gold() - before, 15 * 30);
    EXPECT_EQ(s.GetSozaiData(7).haveAmount, 1000);
    ASSERT_EQ(e.pickups().size(), 1u);
    // The notice names the full 25 picked up, although only 10 of them fitted.
    EXPECT_EQ(e.pickups().back().contentName, e.w.rm->sozaiTable->masters[7].sozaiName() + " x 25");
    EXPECT_EQ(e.pickups().back().colorNum, 0);
    // Not worn: nothing is paid.
    s.GetAccePresetData().acceIndexList[0] = -1;
    DropSozai::Credit(DropSozai::Sozai, 7, 25);
    // The stock is already full, so all 25 are surplus; the difference from the start stays at the
    // first credit's 450.
    EXPECT_EQ(Gold() - before, 450);
}

TEST_F(DropTest, FirstMaterialAnnouncesTheDrillsItUnlocks) {
    SaveSlot& s = e.slot();
    ASSERT_FALSE(s.GetSozaiData(7).isFirstGot);
    DropSozai::Credit(DropSozai::Sozai, 7, 1);
    std::vector<std::string> unlocked;
    for (const StockData& sd : e.infos()) unlocked.push_back(sd.contentName);
    std::vector<std::string> expected;
    const std::string prefix = LocalizationManager::CautionText("ドリル解放");
    // With an empty prefix the comparison below would no longer show that the caution text was
    // found.
    ASSERT_FALSE(prefix.empty());
    // The expected notices follow the drill table's order and stop at the queue limit, since
    // drills beyond it are not queued.
    for (const DrillData& d : e.w.rm->drillTable->masters)
        if (d.OpenSozaiNum == 7 && expected.size() < InfoShowPanel::kQueueLimit) expected.push_back(prefix + d.drillName());
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(unlocked, expected);
    EXPECT_TRUE(s.GetSozaiData(7).isFirstGot);
    // The second time says nothing more.
    e.infos().clear();
    DropSozai::Credit(DropSozai::Sozai, 7, 1);
    EXPECT_TRUE(e.infos().empty());
}

TEST_F(DropTest, AMaxedAccessoryIsSoldForItsValue) {
    std::vector<std::string> captions;
    DropSozai::hooks.showHeroText = [&](const std::string& t) { captions.push_back(t); };
    AccessoryData& row = e.w.rm->accessoryTable->masters[3];
    row.SellValue = 500;
    e.slot().GetAccessoryData(3).plusAmount = row.MaxLevel;
    const int64_t before = Gold();
    DropSozai::Credit(DropSozai::Accessory, 3, 2);
    EXPECT_EQ(Gold() - before, 1000);
    EXPECT_EQ(e.slot().GetAccessoryData(3).plusAmount, row.MaxLevel);
    // The caption gives the price of one piece and the count, whereas the gold credited is the
    // product, 500 x 2 = 1000.
    EXPECT_EQ(captions, std::vector<std::string>{"+500 G x2"});
    EXPECT_TRUE(e.pickups().empty());
    // Below the maximum the level rises (up to it) and the pick-up is announced.
    e.slot().GetAccessoryData(4).plusAmount = e.w.rm->accessoryTable->masters[4].MaxLevel - 1;
    // Five levels are offered with only one left, so the level must stop at MaxLevel instead of
    // passing it.
    DropSozai::Credit(DropSozai::Accessory, 4, 5);
    EXPECT_EQ(e.slot().GetAccessoryData(4).plusAmount, e.w.rm->accessoryTable->masters[4].MaxLevel);
    ASSERT_EQ(e.pickups().size(), 1u);
    EXPECT_EQ(e.pickups().back().colorNum, 2);
}

TEST_F(DropTest, NoticeSwitches) {
    SaveModel::Instance()->commonSaveData.isNotShowItem = true;
    e.slot().GetSozaiData(5).isShow = false;
    DropSozai::Credit(DropSozai::Item, 2, 3);
    DropSozai::Credit(DropSozai::Accessory, 1, 1);
    DropSozai::Credit(DropSozai::Sozai, 5, 4);
    EXPECT_TRUE(e.pickups().empty());
    EXPECT_EQ(e.slot().GetItemData(2).haveAmount, 3);
    EXPECT_EQ(e.slot().GetAccessoryData(1).plusAmount, 1);
    EXPECT_EQ(e.slot().GetSozaiData(5).haveAmount, 4);
    // A material with its notice on is announced whatever the item switch says; so is a fish.
    DropSozai::Credit(DropSozai::Sozai, 6, 1);
    DropSozai::hooks.fishGotSize = [] { return 3520; };
    DropSozai::Credit(DropSozai::Fish, 0, 1);
    ASSERT_EQ(e.pickups().size(), 2u);
    EXPECT_EQ(e.pickups()[0].contentName, e.w.rm->sozaiTable->masters[6].sozaiName());
    EXPECT_EQ(e.pickups()[1].contentName, e.w.rm->fishTable->masters[0].fishName() + " 35.20cm");
    EXPECT_EQ(e.pickups()[1].colorNum, 5);
}

TEST_F(DropTest, ItemsStopAtTheirLimit) {
    e.slot().GetItemData(1).haveAmount = 98;
    DropSozai::Credit(DropSozai::Item, 1, 5);
    // 98 + 5 would be 103; the surplus is dropped at 100.
    EXPECT_EQ(e.slot().GetItemData(1).haveAmount, 100);
}

TEST_F(DropTest, ANumberNamingNoRowCreditsNothing) {
    const int64_t gold = Gold();
    // The list sizes are kept to show that a refused number does not add a row to the save.
    const size_t sozai = e.slot().sozaiSaveList.size(), items = e.slot().itemSaveList.size();
    DropSozai::Credit(DropSozai::Sozai, 100000, 5);
    DropSozai::Credit(DropSozai::Sozai, -3, 5);
    DropSozai::Credit(DropSozai::Item, 20, 1);
    DropSozai::Credit(DropSozai::Accessory, 30, 1);
    DropSozai::Credit(DropSozai::Fish, 9999, 1);
    // Here the number is ordinary and the kind is the odd one: 7 must credit nothing either.
    DropSozai::Credit(7, 0, 1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(e.slot().sozaiSaveList.size(), sozai);
    EXPECT_EQ(e.slot().itemSaveList.size(), items);
    EXPECT_TRUE(e.pickups().empty());
    // Such a drop still flies and is removed when it reaches the hero.
    DropSozai* d = Make({10.5f, 20.5f}, DropSozai::Sozai, 100000, 1);
    engine::Ref<DropSozai> ref(d);
    EXPECT_EQ(d->sozaiImage->sprite, nullptr);
    e.w.game.RunFrames(20);
    EXPECT_FALSE(ref);
}

TEST_F(DropTest, DropsKeepFlyingWhileAPanelIsOpenAndGoOnAMapChange) {
    CommonCanvas::SetSomeThingPanelOpenForTests(true);
    Make({10.5f, 20.5f}, DropSozai::Sozai, 2, 1);
    e.w.game.RunFrames(20);
    EXPECT_EQ(e.slot().GetSozaiData(2).haveAmount, 1);
    CommonCanvas::SetSomeThingPanelOpenForTests(false);
    Make({40, 40}, DropSozai::Sozai, 2, 1);
    Make({41, 40}, DropSozai::Sozai, 2, 1);
    e.drops->DestroyAllChildren();
    // Destruction takes effect at the end of a frame, so the child count is read after one. Both
    // drops are far from the hero and too new to be picked up, so only the call can have removed
    // them.
    e.w.game.RunFrames(1);
    EXPECT_EQ(e.drops->transform().childCount(), 0);
}

// A save (a trip, the quit; a map change lands them the same way) does not wait for what
// is still flying to him: it lands first, once, and the save holds it.
TEST_F(DropTest, WhatIsInFlightLandsBeforeASaveOrAMapChange) {
    Make({40, 40}, DropSozai::Sozai, 2, 3);
    Make({41, 40}, DropSozai::Sozai, 2, 1);
    e.w.game.RunFrames(1);
    ASSERT_EQ(e.slot().GetSozaiData(2).haveAmount, 0);
    e.hub->SaveStoneData([] {});
    EXPECT_EQ(e.slot().GetSozaiData(2).haveAmount, 4);
    e.drops->LandAll();  // the landed ones are gone: nothing is counted twice
    e.w.game.RunFrames(1);
    EXPECT_EQ(e.slot().GetSozaiData(2).haveAmount, 4);
    EXPECT_EQ(e.drops->transform().childCount(), 0);
}

}  // namespace
