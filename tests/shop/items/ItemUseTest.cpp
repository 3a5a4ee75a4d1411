// The item kinds used through the item list as the player uses them: the row's button,
// the confirmation, the refusals, what is taken and saved, the golden box's reveal.
#include "core/masterdata/EnchantFactory.h"
#include "core/masterdata/EnchantTable.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "shop/items/RareItemContent.h"
#include "tests/shop/items/ItemFixture.h"

namespace game::testing {
namespace {

using items::ItemWorld;

// The cases up to level 500 fit 500 plus 30 per level: 10 gives 800 and 500 gives 15'500. Level
// 501 gives 16'000 where that line would give 15'530, so the last two cases pin the step at which
// the rule changes.
TEST(ItemRules, HealIs500PlusTheArtifactBonus) {
    const std::pair<int, int> cases[] = {{0, 500}, {10, 800}, {500, 15'500}, {501, 16'000}};
    for (auto [level, heal] : cases) EXPECT_EQ(items::HealAmount(level), heal) << "level " << level;
}

TEST(ItemRules, CountShowsMaxFrom100) {
    EXPECT_EQ(items::CountText(0), "x 0");
    EXPECT_EQ(items::CountText(99), "x 99");
    EXPECT_EQ(items::CountText(100), "MAX");
}

TEST(ItemRules, TheTableHasOneRowPerKindInOrder) {
    // Asserted before the loop, which reads RowOf(k)->kind with no null check. Kinds outside the
    // table, on either side, must give null rather than a neighbouring row.
    ASSERT_EQ(items::Rows().size(), static_cast<size_t>(items::KIND_COUNT));
    for (int k = 0; k < items::KIND_COUNT; ++k) EXPECT_EQ(items::RowOf(k)->kind, k);
    EXPECT_EQ(items::RowOf(20), nullptr);
    EXPECT_EQ(items::RowOf(-1), nullptr);
}

TEST(ItemRules, CompassListsStandingBossesOnly) {
    const engine::Vector2Int map0{201, 500};
    auto all = [](engine::Vector2Int) { return true; };
    // x is counted from the middle column and z from the far edge of the 201 by 500 map: 123 - 100
    // = 23 and 500 - 80 = 420, then 90 - 100 = -10 and 500 - 85 = 415. Each boss ends with its own
    // line break, the last one too.
    EXPECT_EQ(items::CompassText({{123, 80}, {90, 85}}, map0, all), "x:23 z: 420\nx:-10 z: 415\n");
    // A setting never placed is stored at (0, 0); a destroyed boss no longer stands.
    auto standing = [](engine::Vector2Int c) { return c.x != 90; };
    // The predicate accepts (0, 0), since its x is not 90, so that entry must be dropped for its
    // position alone; (90, 85) is dropped by the predicate.
    EXPECT_EQ(items::CompassText({{0, 0}, {123, 80}, {90, 85}}, map0, standing), "x:23 z: 420\n");
    EXPECT_EQ(items::CompassText({}, map0, all), "");
}

class ItemUse : public ItemFixture {};

TEST_F(ItemUse, RowsShowHeldUsedUpAndNeverHeldKinds) {
    Hold(0, 99);
    Hold(4, 100);
    // With haveAmount at zero, this flag alone keeps the row visible, with the no-have image on
    // and the button disabled. Kind 6 has neither, so its row exists but is hidden.
    Item(5).getBoolInt = 1;  // held once, used up
    Hold(1, 3);              // held but not released: no row
    OpenList();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->amountText.value, "x 99");
    EXPECT_EQ(Row(4)->amountText.value, "MAX");
    EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Row(0)->noHaveImage->activeSelf());
    EXPECT_TRUE(Row(5)->gameObject()->activeSelf());
    EXPECT_TRUE(Row(5)->noHaveImage->activeSelf());
    EXPECT_FALSE(Row(5)->useButton->interactable());
    EXPECT_FALSE(Row(6)->gameObject()->activeSelf());  // never held
    // Null, not merely inactive as row 6 is: holding 3 does not create a row for this kind.
    EXPECT_EQ(Row(1), nullptr);
    ItemList().SelfClose();
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

TEST_F(ItemUse, PotionHealsAndTakesOneButNotAtFullHitPoints) {
    // Entry 10 enabled, toggled on and at level 10 raises the heal to 800, the same figure
    // HealAmount gives for level 10; without the bonus it would be 500.
    Slot().kokuinEnableBool[10] = true;
    Slot().KokuinToggleBool[10] = true;
    Slot().kokuinLevelList[10] = 10;
    hpFull = true;
    // At full hit points the press plays the refusing sound and leaves both potions. The list
    // stays open, so the same row can be pressed again once hpFull changes.
    PressOf(0, 2);
    EXPECT_TRUE(heals.empty());
    EXPECT_EQ(Item(0).haveAmount, 2);
    EXPECT_EQ(Plays(SoundChannel::System, "system1"), 1);
    hpFull = false;
    Row(0)->UseButton();
    EXPECT_EQ(heals, std::vector<int>{800});
    EXPECT_EQ(Item(0).haveAmount, 1);
    EXPECT_EQ(Item(0).useAmount, 1);
    EXPECT_EQ(Plays(SoundChannel::System, "system10"), 1);
    EXPECT_EQ(Row(0)->amountText.value, "x 1");
    // SetUp ends by deleting the save file, so its absence here shows that neither press wrote
    // one.
    EXPECT_FALSE(Saved());  // direct use waits for the next save
}

TEST_F(ItemUse, UsedUpRowRefusesAndNothingGoesBelowZero) {
    PressOf(0, 1);
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse at
    // zero. One recorded heal and a count of 0 show that the second press did nothing.
    Row(0)->UseButton();
    EXPECT_EQ(Item(0).haveAmount, 0);
    EXPECT_EQ(heals.size(), 1u);
    EXPECT_FALSE(Row(0)->useButton->interactable());
    // A confirmation left open after its last item went takes nothing.
    Hold(10, 1);
    OpenList();
    Row(10)->UseButton();
    // Empties the count behind the open confirmation. Confirming must test the amount again: the
    // boost stays at 0, the count does not reach -1, and the panel closes.
    Hold(10, 0);
    ConfirmPanel().UseButton();
    EXPECT_EQ(Item(10).haveAmount, 0);
    EXPECT_EQ(Slot().kakinItemKouka[10], 0);
    EXPECT_FALSE(ConfirmPanel().isOpen());
}

TEST_F(ItemUse, WarpRefusalsComeInOrder) {
    struct Case {
        const char* what;
        int map;
        int rows;  // hero's row
        int points;
        bool warpNear, objectNear;
        const char* key;
    };
    // Where several refusals apply at once, the expected key tells which is tested first: map,
    // then number of points, then markers, then objects. With 12 points stored the next would be
    // the 13th and is refused; with 11 the limit lets it through and the marker test answers.
    const Case cases[] = {
        {"map 50, full of points", 50, 300, 12, true, true, "ワープ設置不可"},
        {"surface row", 0, 500, 0, false, false, "ワープ設置不可"},
        {"13th point", 0, 300, 12, true, true, "ワープ設置上限"},
        {"a marker near", 0, 300, 11, true, true, "ワープ干渉"},
        {"an object near", 0, 300, 11, false, true, "ワープ干渉2"},
    };
    // Each case runs twice: first with the bad place already there when the row is pressed, then
    // with the place turning bad while the confirmation is open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot().currentMapNumber = c.map;
        Slot().warpSaveDataList.clear();
        for (int i = 0; i < c.points; ++i) Slot().warpSaveDataList.emplace_back(c.map, engine::Vector2Int{i, 10});
        heroCell = {100, c.rows};
        warpNear = c.warpNear;
        objectNear = c.objectNear;
        PressOf(5, 1);
        EXPECT_TRUE(CautionShows(c.key)) << Caution();
        EXPECT_FALSE(ConfirmPanel().isOpen());
        CloseCaution();
        // Tested again on confirm: the place changed while the confirmation was open.
        warpNear = objectNear = false;
        // Back to a place where a point may be set, or the press would be refused again and the
        // confirmation would never open.
        heroCell = {100, 300};
        Slot().warpSaveDataList.clear();
        Slot().currentMapNumber = 0;
        Row(5)->UseButton();
        ASSERT_TRUE(ConfirmPanel().isOpen());
        Slot().currentMapNumber = c.map;
        heroCell = {100, c.rows};
        for (int i = 0; i < c.points; ++i) Slot().warpSaveDataList.emplace_back(c.map, engine::Vector2Int{i, 10});
        warpNear = c.warpNear;
        objectNear = c.objectNear;
        ConfirmPanel().UseButton();
        EXPECT_TRUE(CautionShows(c.key)) << Caution();
        // A refusal on confirm leaves the panel open and the item untaken, so both panels are
        // closed by hand before the next case.
        EXPECT_TRUE(ConfirmPanel().isOpen());
        EXPECT_EQ(Item(5).haveAmount, 1);
        CloseCaution();
        ConfirmPanel().SelfClose();
        ItemList().SelfClose();
    }
}

TEST_F(ItemUse, FirstWarpPointIsNamedWarp0AndSaved) {
    Slot().currentMapNumber = 3;
    // Two are held so that the remaining one shows exactly one was taken. The point is set at the
    // fixture's default hero cell, (100, 300).
    UseConfirmed(5, 2);
    ASSERT_EQ(Slot().warpSaveDataList.size(), 1u);
    const WarpSaveData& w = Slot().warpSaveDataList[0];
    EXPECT_EQ(w.pointName, "Warp0");
    EXPECT_EQ(w.setPosition, (engine::Vector2Int{100, 300}));
    EXPECT_TRUE(w.isRock);
    EXPECT_EQ(Slot().warpTotalAmount, 1);
    EXPECT_EQ(shownWarps, std::vector<std::string>{"Warp0"});
    EXPECT_EQ(Item(5).haveAmount, 1);
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(ConfirmPanel().isOpen());
    EXPECT_FALSE(ItemList().isOpen());  // the warp item closes the list
}

TEST_F(ItemUse, SecondBoostWhileOneRunsIsRefusedAndNotTaken) {
    for (int kind : {10, 11, 12, 13}) {
        SCOPED_TRACE(kind);
        // Both the recompute counter and the save file outlive a round of the loop, so they are
        // cleared for each kind; otherwise the previous kind's save would satisfy the check below.
        recomputes = 0;
        ForgetSave();
        UseConfirmed(kind, 2);
        EXPECT_TRUE(Saved());
        EXPECT_EQ(Slot().kakinItemKouka[static_cast<size_t>(kind)], 1);
        EXPECT_EQ(Item(kind).haveAmount, 1);
        EXPECT_EQ(recomputes, kind == 11 ? 0 : 1);  // the drop boost changes no value
        EXPECT_FALSE(ConfirmPanel().isOpen());
        EXPECT_TRUE(ItemList().isOpen());
        // One item is still left, so this refusal comes from the running boost and not from an
        // empty count.
        Row(kind)->UseButton();
        ConfirmPanel().UseButton();
        EXPECT_TRUE(CautionShows("既に効果発動中"));
        EXPECT_EQ(Item(kind).haveAmount, 1);
        CloseCaution();
        ConfirmPanel().SelfClose();
        ItemList().SelfClose();
    }
}

TEST_F(ItemUse, BallTwiceCountsTheCharges) {
    UseConfirmed(19, 2);
    // Unlike the boosts, a second use is accepted and adds a charge. The count is appended to the
    // message, so the whole text is compared; CautionShows would fail, as it expects the bare
    // text.
    EXPECT_EQ(Caution(), workshop::CautionText("捕獲発動中") + "1");
    CloseCaution();
    Row(19)->UseButton();
    ConfirmPanel().UseButton();
    EXPECT_EQ(Caution(), workshop::CautionText("捕獲発動中") + "2");
    EXPECT_EQ(Slot().is100Catch, 2);
    EXPECT_EQ(Item(19).haveAmount, 0);
}

TEST_F(ItemUse, CompassShowsBossesOrNone) {
    bosses = {{123, 80}, {90, 85}};
    UseConfirmed(16, 2);
    EXPECT_EQ(WindowText(), "x:23 z: 420\nx:-10 z: 415\n");
    EXPECT_EQ(hub->headerPanel->locateText->bossLocateText.value, "x:23 z: 420\nx:-10 z: 415\n");
    EXPECT_EQ(Item(16).haveAmount, 1);
    hub->textWindowPanel->SelfClose();
    // The boss positions stay listed and only their standing state changes. The compass is used up
    // even when it finds none: 2, then 1, then 0.
    destroyed = {{123, 80}, {90, 85}};
    Row(16)->UseButton();
    ConfirmPanel().UseButton();
    EXPECT_EQ(WindowText(), workshop::CautionText("ボス不在"));
    EXPECT_EQ(Item(16).haveAmount, 0);
}

TEST_F(ItemUse, ResetBookPutsThePointsBack) {
    Slot().heroData.kisoStatusList[1] = 9;
    UseConfirmed(7, 1);
    // The points go back to 1 each, not to 0, including the entry raised to 9.
    for (int v : Slot().heroData.kisoStatusList) EXPECT_EQ(v, 1);
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(Plays(SoundChannel::Long, "long12"), 1);
    EXPECT_TRUE(Saved());
}

TEST_F(ItemUse, RecallIsOnlyAMessage) {
    PressOf(17, 1);
    EXPECT_EQ(Caution(), workshop::HomeText("アイテム欄究極送還"));
    EXPECT_EQ(Item(17).haveAmount, 1);
    EXPECT_FALSE(ConfirmPanel().isOpen());
}

TEST_F(ItemUse, ReturnItemOnARaceCourseIsRefused) {
    Slot().currentMapNumber = 104;
    // The refusal comes on confirming, not on pressing the row, so the confirmation is expected to
    // be open both before and after it. The item is kept.
    UseConfirmed(4, 1);
    EXPECT_TRUE(CautionShows("利用不可"));
    EXPECT_EQ(Item(4).haveAmount, 1);
    EXPECT_TRUE(ConfirmPanel().isOpen());
}

TEST_F(ItemUse, MemoryChipAwayFromHomeIsRefused) {
    Slot().currentMapNumber = 2;
    UseConfirmed(6, 1);
    EXPECT_TRUE(CautionShows("記憶チップ利用時注意"));
    EXPECT_EQ(Item(6).haveAmount, 1);
}

TEST_F(ItemUse, TicketsDrawTheirRankAndGiveMaterialAtTheLimit) {
    // This box is used straight from the row, without a confirmation. It asks for rank 0, for
    // which the fixture's draw returns row 0.
    PressOf(8, 2);
    EXPECT_EQ(draws, std::vector<int>{0});
    EXPECT_EQ(Slot().GetEnchantData(0).haveAmount, 1);
    EXPECT_EQ(Slot().gachaCount, 1);
    EXPECT_EQ(Item(8).haveAmount, 1);
    EXPECT_NE(WindowText().find("<color=#FFA500>" + rm->enchantTable->masters[0].enchantName() + "</color>"), std::string::npos)
        << WindowText();
    EXPECT_EQ(Plays(SoundChannel::Long, "long13"), 1);
    hub->textWindowPanel->SelfClose();

    // Held 999 times: the random box gives 1 of material 59, the golden box 3.
    Slot().GetEnchantData(0).haveAmount = 999;
    Give(59, 10);
    Row(8)->UseButton();
    EXPECT_EQ(Slot().GetEnchantData(0).haveAmount, 999);
    EXPECT_EQ(Have(59), 11);
    EXPECT_NE(WindowText().find(workshop::HomeText("エンチャント所持上限")), std::string::npos);
    hub->textWindowPanel->SelfClose();
    // Points the golden draw at the enchant already held 999 times. Material 59 then goes 10 + 1 =
    // 11 for the random box and 11 + 3 = 14 for the golden one.
    goldenRow = 0;
    Hold(9, 1);
    // The list was opened before kind 9 was held, so its rows are refreshed before the press.
    ItemList().ItemListUpdate();
    Row(9)->UseButton();
    EXPECT_EQ(draws.back(), 4);
    EXPECT_EQ(Have(59), 14);
    EXPECT_EQ(Slot().goldenGachaCount, 1);
}

TEST_F(ItemUse, GoldenBoxRevealOutlivesTheClosedList) {
    goldenRow = 100;
    PressOf(9, 2);
    EXPECT_EQ(Item(9).haveAmount, 1);  // taken at once
    // The enchant is credited at the press along with taking the box; only the name and the sound
    // wait for the reveal.
    EXPECT_EQ(Slot().GetEnchantData(100).haveAmount, 1);
    GachaEffectPanel& shake = *hub->gachaEffectPanel;
    ASSERT_TRUE(shake.isOpen());
    EXPECT_EQ(WindowText(), "");
    // A second box while the first reveals is ignored.
    Row(9)->UseButton();
    EXPECT_EQ(Item(9).haveAmount, 1);
    ItemList().SelfClose();
    // At 1.1 seconds the attention mark shows, sized by the drawn rank, but the sound has not
    // played. The next 1.4 seconds bring the total to 2.5, by which time the shake has closed and
    // the name is shown, though the list was closed in between.
    Run(1.1);
    EXPECT_TRUE(shake.attentionObject->activeSelf());
    const float scale = GachaEffectPanel::AttentionScale(rm->enchantTable->masters[100].Rank);
    EXPECT_FLOAT_EQ(shake.attentionObject->transform().localScale().x, scale);
    EXPECT_EQ(Plays(SoundChannel::Long, "long13"), 0);
    Run(1.4);
    EXPECT_FALSE(shake.isOpen());
    EXPECT_NE(WindowText().find(rm->enchantTable->masters[100].enchantName()), std::string::npos);
    EXPECT_EQ(Plays(SoundChannel::Long, "long13"), 1);
    EXPECT_FALSE(ItemRunner::Instance()->revealing());
}

TEST_F(ItemUse, GoldenBoxDrawsRanksOneToFour) {
    // Swaps the fixture's fixed row for the real random draw. The rank drawn is found by comparing
    // the enchant amounts before and after each box.
    ItemWorld::Get().drawEnchant = [](int rank) { return EnchantFactory::GetRandomEnchantByRank(rank); };
    std::set<int> ranks;
    Hold(9, 20);
    OpenList();
    for (int i = 0; i < 20; ++i) {
        // A copy, since the press changes the list in place. The list may also grow, so an entry
        // beyond the old size counts as 0 before.
        const std::vector<EnchantSaveData> before = Slot().enchantSaveList;
        Row(9)->UseButton();
        // Lets the reveal finish; a press during it is ignored, and the 20 presses would then not
        // use up all 20 boxes.
        Run(2.5);
        for (size_t n = 0; n < Slot().enchantSaveList.size(); ++n) {
            const int was = n < before.size() ? before[n].haveAmount : 0;
            if (Slot().enchantSaveList[n].haveAmount > was) ranks.insert(rm->enchantTable->masters[n].Rank);
        }
        hub->textWindowPanel->SelfClose();
    }
    EXPECT_EQ(Item(9).haveAmount, 0);
    ASSERT_FALSE(ranks.empty());
    // The set is sorted, so its first and last entries are the lowest and highest rank drawn. Only
    // the range is checked, as 20 random draws need not hit every rank.
    EXPECT_GE(*ranks.begin(), 1);
    EXPECT_LE(*ranks.rbegin(), 4);
}

TEST_F(ItemUse, RareItemListShowsHeldRows) {
    Slot().GetRareItemData(3).haveAmount = 7;
    OpenList();
    hub->rareItemPanel->PanelInit();
    game.RunFrames(1);
    const auto& rows = hub->rareItemPanel->itemList;
    // There is a row for each table entry, held or not, so the index into the list is the rare
    // item's number; rows not held are merely hidden.
    ASSERT_EQ(rows.size(), rm->rareItemTable->masters.size());
    EXPECT_FALSE(rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[3]->gameObject()->activeSelf());
    EXPECT_EQ(rows[3]->amountText.value, "x 7");
    EXPECT_FALSE(hub->rareItemPanel->emptyLabel->activeSelf());
    hub->rareItemPanel->SelfClose();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());  // the list's pause stays
}

TEST_F(ItemUse, AnEmptyRareItemListSaysThereIsNothingYet) {
    OpenList();
    hub->rareItemPanel->PanelInit();
    game.RunFrames(1);
    engine::GameObject* empty = hub->rareItemPanel->emptyLabel.Get();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->activeInHierarchy());
    const std::string text = empty->GetComponent<engine::Text>()->plainText();
    // Checked separately because the comparison below would also pass if the label and the
    // looked-up text were both empty.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, LocalizationManager::HomeText("レアアイテムなし"));
    hub->rareItemPanel->SelfClose();
}

}  // namespace
}  // namespace game::testing
