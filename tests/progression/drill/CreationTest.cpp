// Creation (the value preview, the cost rows, spending, the counters), repair and
// deletion.
#include <tuple>

#include "core/save/SaveJson.h"
#include "core/save/SaveSlot.h"
#include "core/ui/ProgressPanel.h"
#include "progression/drill/DrillCreateSelectContent.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillRepairPanel.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {
namespace {

// Takes the creation, repair and deletion panels from opening to their effect on the save slot.
// Creation goes from the recipe list to a row's panel, then through a long press and a wait;
// materials and the holding limit are checked on opening and again when the wait ends, and the
// finished drill is shown in the new-drill panel. Repair and deletion act as soon as the hold
// completes. The panels share the save slot and the open drill list, so the tests also check that
// a change made in one shows up in the others.
class Creation : public WorkshopFixture {
protected:
    DrillCreatePanel& Panel() { return *hub->drillCreatePanel; }
    // One Wood Drill costs 5 of material 0, 3 of material 6 and 1 of material 53.
    void GiveWoodDrillRecipe(int times = 1) {
        Give(0, 5 * times);
        Give(6, 3 * times);
        Give(53, 1 * times);
    }
    // Opens the creation list and the panel of a drill row.
    void OpenCreate(int row) {
        // The list has to be filled first, because the row is looked up in it. Pressing the row
        // opens the panel by the same path as the game's list, with the refusals on that path
        // included.
        hub->drillCreateSelectPanel->PanelInit();
        DrillCreateSelectContent* r = hub->drillCreateSelectPanel->RowOf(row);
        ASSERT_NE(r, nullptr);
        r->PressMyButton();
    }
    // The drill is made when the wait ends, not when the hold completes. Tests that change the
    // stock or the drill count in between call the two steps themselves.
    void CreateNow() {
        Panel().OnLongPressComplete();
        Run(DrillCreatePanel::CREATE_WAIT + 0.05);
    }
};

TEST_F(Creation, ValuePreview) {
    struct Case {
        int d, bonus;
        const char* text;
    };
    // Value and bonus are added first, then shown as 80 to 120 percent, rounded to nearest: 21
    // gives 16.8 and 25.2, so 17 ~ 25, and -5 + 10 gives the same range as 5. A sum of zero or
    // below is shown as a plain number, and thousands get a comma.
    const Case cases[] = {{3, 0, "2 ~ 4"}, {5, 0, "4 ~ 6"}, {10, 0, "8 ~ 12"}, {21, 0, "17 ~ 25"}, {-5, 10, "4 ~ 6"}, {0, 0, "0"}, {-5, 0, "-5"}, {1000, 0, "800 ~ 1,200"}};
    for (const Case& c : cases) EXPECT_EQ(DrillCreatePanel::PreviewText(c.d, c.bonus), c.text) << c.d << " + " << c.bonus;
}

TEST_F(Creation, ArtifactNineteenMarksOneStatusYellowOnlyWhileSwitchedOn) {
    Give(0, 1);                                             // opens the Wood Drill's recipe
    // Fixes the random pick at status 1, so the yellow mark and the raised value have a known
    // place.
    EffectSeams::randomRange = [](int, int) { return 1; };  // Mining
    Slot().kokuinEnableBool[19] = true;
    Slot().kokuinLevelList[19] = 3;
    Slot().KokuinToggleBool[19] = true;
    OpenCreate(0);
    int yellow = 0;
    for (uint32_t c : Panel().statusColors) yellow += c == DrillCreatePanel::kYellow ? 1 : 0;
    EXPECT_EQ(yellow, 1);
    EXPECT_EQ(Panel().statusColors[1], DrillCreatePanel::kYellow);
    // Level 3 adds 30 to the base of 10, and 80 to 120 percent of 40 is 32 to 48.
    EXPECT_EQ(Panel().statusTextList[1].value, "32 ~ 48");  // Wood Drill Mining 10, + 30
    Panel().SelfClose();

    // Only the switch goes off; the artifact stays enabled at level 3. The panel is opened again
    // and must show no trace of the earlier mark or bonus.
    Slot().KokuinToggleBool[19] = false;
    OpenCreate(0);
    for (uint32_t c : Panel().statusColors) EXPECT_EQ(c, 0xFFFFFFFFu);
    EXPECT_EQ(Panel().statusTextList[1].value, "8 ~ 12");
}

TEST_F(Creation, CostRows) {
    auto& row = *hub->drillRepairPanel->useSozaiContents[0];
    // Material -1 stands for an unused cost row. It hides itself and returns true, so it never
    // blocks the button.
    EXPECT_TRUE(row.ContentInit(-1, 5));
    EXPECT_FALSE(row.gameObject()->activeSelf());
    Give(0, 5);
    EXPECT_TRUE(row.ContentInit(0, 5));
    EXPECT_EQ(row.calcText.value, "5 → 0");
    EXPECT_EQ(row.sozaiName.value, rm->sozaiTable->masters[0].sozaiName() + " x 5");
    // One short: the held 5 turns red and the remainder stops at 0 instead of showing -1.
    EXPECT_FALSE(row.ContentInit(0, 6));
    EXPECT_EQ(row.calcText.value, "<color=red>5</color> → 0");
    // Another row names the same material: this one reads the total, short though its
    // own need is met.
    EXPECT_FALSE(row.ContentInit(0, 2, 6));
    EXPECT_EQ(row.sozaiName.value, rm->sozaiTable->masters[0].sozaiName() + " x 2");
    EXPECT_EQ(row.calcText.value, "<color=red>5</color> → 0");
    // With a total of 4 the remainder is 5 - 4 = 1, not 5 - 2 = 3, while the name still gives the
    // row's own need.
    EXPECT_TRUE(row.ContentInit(0, 2, 4));
    EXPECT_EQ(row.calcText.value, "5 → 1");
}

TEST_F(Creation, MakesADrillSpendsTheRecipeAndCountsIt) {
    GiveWoodDrillRecipe();
    // A counter list of length one covers drill row 0 alone, which sets up the growth checked at
    // the end.
    Slot().makeDrillAmountSyuruiList = {0};
    OpenCreate(0);
    EXPECT_TRUE(Panel().createEnabled);
    EXPECT_EQ(Panel().cationText.value, "");
    const int before = saves;
    CreateNow();
    ASSERT_EQ(Slot().drillSaveList.size(), 1u);
    // Refers into the save's own drill list, so it is used only before the second creation adds to
    // that list.
    const DrillSaveData& d = Slot().drillSaveList[0];
    EXPECT_EQ(d.drillTableNumber, 0);
    EXPECT_EQ(Slot().makeDrillAmount, 1);
    EXPECT_EQ(Slot().makeDrillAmountSyuruiList, (std::vector<int>{1}));
    EXPECT_EQ(Have(0) + Have(6) + Have(53), 0);
    EXPECT_GT(saves, before);
    EXPECT_FALSE(Panel().isOpen());
    EXPECT_TRUE(hub->drillGetPanel->isOpen());
    EXPECT_EQ(hub->drillGetPanel->dsdId, d.uniqueId);
    // The list still lists the row, with the new count.
    EXPECT_EQ(hub->drillCreateSelectPanel->RowOf(0)->haveAmountText.value, "Owned: 1");

    // Into slot 1 from the new-drill panel: the hero is computed again; the pause stays
    // while the creation list is open.
    const int r = recomputes;
    hub->drillGetPanel->SetActiveDrill(1);
    EXPECT_EQ(Slot().heroData.activeDrillUniqueIdList[1], d.uniqueId);
    EXPECT_GT(recomputes, r);
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());

    // A row beyond the counter list grows it.
    Give(7, 11);
    Give(6, 5);
    Give(53, 1);
    OpenCreate(4);
    CreateNow();
    // Row 4 needs five counters; the rows between are filled with 0 and the first count is kept.
    EXPECT_EQ(Slot().makeDrillAmountSyuruiList, (std::vector<int>{1, 0, 0, 0, 1}));
}

TEST_F(Creation, ShortMaterialsDisableAndSpendingChecksAgain) {
    Give(0, 5);
    Give(6, 2);
    Give(53, 1);
    OpenCreate(0);
    EXPECT_FALSE(Panel().createEnabled);
    EXPECT_EQ(Panel().cationText.value, workshop::CautionText("素材不足"));

    // Enough when pressed, short when the overlay ends: nothing is made or taken.
    Give(6, 3);
    // The panel is already open, so it has to be reloaded to see the new stock.
    Panel().ReLoad();
    EXPECT_TRUE(Panel().createEnabled);
    Panel().OnLongPressComplete();
    // Material 0 is still sufficient here. That it stays at 5 shows that the whole recipe is
    // checked before anything is taken.
    Slot().GetSozaiData(6).haveAmount = 1;
    Run(DrillCreatePanel::CREATE_WAIT + 0.05);
    EXPECT_TRUE(Slot().drillSaveList.empty());
    EXPECT_EQ(Have(0), 5);
    EXPECT_EQ(Have(6), 1);
    EXPECT_TRUE(CautionShows("素材不足"));
}

TEST_F(Creation, TheHoldingLimitIsCheckedOnOpeningAndAgainOnSpending) {
    GiveWoodDrillRecipe();
    // Leaves exactly one free place, so the panel opens and the drill added during the wait takes
    // that place.
    for (int i = 0; i < ResourcesMaster::DRILL_MAX_AMOUNT - 1; ++i) AddDrill(0);
    OpenCreate(0);
    ASSERT_TRUE(Panel().isOpen());
    Panel().OnLongPressComplete();
    AddDrill(2);  // a gift while the overlay shows
    Run(DrillCreatePanel::CREATE_WAIT + 0.05);
    EXPECT_EQ(Slot().GetHaveDrillAmount(), ResourcesMaster::DRILL_MAX_AMOUNT);
    EXPECT_EQ(Have(0), 5);
    EXPECT_TRUE(CautionShows("所持ドリル上限"));
    Panel().SelfClose();
    hub->cautionPanel->SelfClose();
    // The limit is now reached before the press, so the refusal comes on opening and the panel
    // stays shut.
    hub->drillCreateSelectPanel->RowOf(0)->PressMyButton();
    EXPECT_FALSE(Panel().isOpen());
}

TEST_F(Creation, AnOpenDrillListIsRebuiltWithTheNewDrill) {
    const int old = AddDrill(2);
    Slot().heroData.activeDrillUniqueIdList = {old, 0, 0};
    GiveWoodDrillRecipe();
    OpenList();
    OpenCreate(0);
    CreateNow();
    const int made = hub->drillGetPanel->dsdId;
    ASSERT_NE(List().CellOf(made), nullptr);
    hub->drillGetPanel->SetActiveDrill(0);
    game.RunFrames(2);
    // The list's next equip keeps the new-drill panel's choice.
    Select(made);
    List().SetActiveDrill(2);
    // The new drill moves from slot 0 to slot 2 and leaves 0, an empty slot, behind. If the list
    // still held its earlier view of the slots, the old drill would return to slot 0.
    EXPECT_EQ(Slot().heroData.activeDrillUniqueIdList, (std::array<int, 3>{0, 0, made}));
}

TEST_F(Creation, AChosenEnchantGoesIntoSlotZeroAndItsStockDropsByOne) {
    int chosen = 12;
    // The seams put a local variable in place of the enchant choice, so the test can see the panel
    // clear it and can choose again.
    DrillCreatePanel::enchantSeam.currentEnchantNumber = [&chosen] { return chosen; };
    DrillCreatePanel::enchantSeam.setCurrentEnchantNumber = [&chosen](int n) { chosen = n; };
    GiveWoodDrillRecipe();
    Slot().GetEnchantData(12).haveAmount = 2;
    OpenCreate(0);
    EXPECT_EQ(chosen, -1);  // opening clears the choice
    // Chosen after opening, since opening resets the choice to -1; SetEnchant then makes the panel
    // take it up.
    chosen = 12;
    Panel().SetEnchant();
    EXPECT_TRUE(Panel().resetButton->activeSelf());
    CreateNow();
    ASSERT_EQ(Slot().drillSaveList.size(), 1u);
    EXPECT_EQ(Slot().drillSaveList[0].enchantNumList, (std::array<int, 5>{12, -1, -1, -1, -1}));
    EXPECT_EQ(Slot().GetEnchantData(12).haveAmount, 1);
}

TEST_F(Creation, AGiftNeedsNothingAndOpensTheNewDrillPanel) {
    // No material is given, yet the drill is made at once and counted like a crafted one.
    const int id = hub->drillCreatePanel->CreateDrillByOtherScene(4);
    ASSERT_NE(Slot().GetDrillData(id), nullptr);
    EXPECT_EQ(Slot().makeDrillAmount, 1);
    EXPECT_TRUE(hub->drillGetPanel->isOpen());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    hub->drillGetPanel->SelfClose();
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

// ---- Repair ----

TEST_F(Creation, RepairSumsRowsNamingOneMaterial) {
    const int id = AddDrill(0, {0, 1});  // Wood Drill, 2 enchants: 1 + 3 repair stones
    Drill(id).nowDurability = 20.0f;
    Give(0, 5);
    Give(6, 3);
    Give(53, 3);
    OpenList();
    hub->drillPanel->OpenRepairPanel();
    DrillRepairPanel& r = *hub->drillRepairPanel;
    ASSERT_TRUE(r.isOpen());
    // Row 2 is the recipe's own stone and row 5 the three for the enchants. Both show their own
    // need in the name but share the total of 4 in the calculation.
    EXPECT_EQ(r.useSozaiContents[2]->sozaiName.value, rm->sozaiTable->masters[53].sozaiName() + " x 1");
    EXPECT_EQ(r.useSozaiContents[5]->sozaiName.value, rm->sozaiTable->masters[53].sozaiName() + " x 3");
    // Both Repair Stone rows read the summed need of 4, as the button counts it: with 3
    // held each reads short, though each row alone would be covered.
    struct Case {
        int held;
        const char* calc;
        bool enabled;
    };
    const Case cases[] = {{3, "<color=red>3</color> → 0", false}, {4, "4 → 0", true}, {9, "9 → 5", true}};
    for (const Case& c : cases) {
        Slot().GetSozaiData(53).haveAmount = c.held;
        r.ReLoad();
        EXPECT_EQ(r.useSozaiContents[2]->calcText.value, c.calc) << c.held;
        EXPECT_EQ(r.useSozaiContents[5]->calcText.value, c.calc) << c.held;
        EXPECT_EQ(r.buttonEnabled, c.enabled) << c.held;
        EXPECT_EQ(r.cationText.value.empty(), c.enabled) << c.held;
    }
    Slot().GetSozaiData(53).haveAmount = 3;
    r.ReLoad();
    EXPECT_FALSE(r.buttonEnabled);
    // Calls the hold handler directly, past the disabled button: repair has to refuse by itself
    // and leave durability, stock and counter alone.
    r.OnLongPressComplete();
    EXPECT_EQ(Drill(id).nowDurability, 20.0f);
    EXPECT_EQ(Have(53), 3);
    EXPECT_EQ(Slot().totalRepairAmount, 0);

    // Give sets the held count and does not add to it: the repair takes 4 and leaves 0, where 3 +
    // 4 would leave 3.
    Give(53, 4);
    r.ReLoad();
    EXPECT_TRUE(r.buttonEnabled);
    r.OnLongPressComplete();
    // Read before any time has run: repair is applied when the hold completes, and REPAIR_WAIT
    // only delays the closing of the panel.
    EXPECT_EQ(Drill(id).nowDurability, static_cast<float>(Drill(id).maxDurability));
    EXPECT_EQ(Have(53), 0);
    EXPECT_EQ(Have(0) + Have(6), 0);
    EXPECT_EQ(Slot().totalRepairAmount, 1);
    Run(DrillRepairPanel::REPAIR_WAIT + 0.05);
    EXPECT_FALSE(r.isOpen());
}

// ---- Deletion ----

TEST_F(Creation, DeletingKeepsOnlyTheMarkedEnchant) {
    const int bare = AddDrill(0);
    const int rich = AddDrill(0, {3, 7, 9});
    OpenList();
    Select(bare);
    List().drillStatusUI->OpenDeletePanel();
    DrillDeletePanel& del = *hub->drillDeletePanel;
    game.RunFrames(2);
    // Without enchants there is nothing to keep, and -1 means no slot is marked.
    EXPECT_EQ(del.keepSlotNum, -1);
    // The enchant stock and the other drill are left row for row as they were.
    Slot().GetEnchantData(11).haveAmount = 2;
    Slot().GetEnchantData(12).isFirstGot = true;
    Slot().GetEnchantData(12).isFab = false;
    // Snapshots of the full rows, so a deletion that touched another enchant or drill shows up
    // even where the counts still match.
    auto enchantRows = [] {
        std::vector<std::tuple<bool, bool, int>> rows;
        for (const EnchantSaveData& e : Slot().enchantSaveList) rows.emplace_back(e.isFirstGot, e.isFab, e.haveAmount);
        return rows;
    };
    auto drillRows = [] {
        std::vector<std::string> rows;
        for (const DrillSaveData& d : Slot().drillSaveList) rows.push_back(SaveJsonValue(d).dump());
        return rows;
    };
    const auto enchantsBefore = enchantRows();
    const auto richBefore = SaveJsonValue(*Slot().GetDrillData(rich)).dump();
    del.OnLongPressComplete();
    EXPECT_EQ(Slot().GetDrillData(bare), nullptr);
    EXPECT_EQ(enchantRows(), enchantsBefore);
    EXPECT_EQ(drillRows(), std::vector<std::string>{richBefore});
    EXPECT_EQ(Slot().totaldeleteDrillAmount, 1);
    EXPECT_EQ(List().CellOf(bare), nullptr);

    Select(rich);
    List().drillStatusUI->OpenDeletePanel();
    game.RunFrames(2);
    EXPECT_EQ(del.keepSlotNum, 0);  // the first enchant by default
    // Picking the marked slot again clears the mark. Slot 1 is marked next, so enchant 7 goes back
    // to stock while 3 and 9 are lost with the drill.
    del.SelectKeepEnchant(0);
    EXPECT_EQ(del.keepSlotNum, -1);
    del.SelectKeepEnchant(1);
    const int r = recomputes;
    del.OnLongPressComplete();
    EXPECT_EQ(Slot().GetEnchantData(3).haveAmount, 0);
    EXPECT_EQ(Slot().GetEnchantData(7).haveAmount, 1);
    EXPECT_EQ(Slot().GetEnchantData(9).haveAmount, 0);
    EXPECT_GT(recomputes, r);
    EXPECT_TRUE(Slot().drillSaveList.empty());
    // The last drill is gone, so the list has none to show and hides its status area.
    EXPECT_FALSE(List().drillStatusBG->activeSelf());
}

TEST_F(Creation, DeletingTheDrillOfTheNewDrillPanelClosesItAndRecomputesTheHero) {
    GiveWoodDrillRecipe();
    OpenCreate(0);
    CreateNow();
    DrillGetPanel& got = *hub->drillGetPanel;
    ASSERT_TRUE(got.isOpen());
    const int r = recomputes;
    // Deletion is started from the status view inside the new-drill panel. That panel must close,
    // or it would go on showing a drill that is no longer in the save.
    got.drillStatusUI->OpenDeletePanel();
    hub->drillDeletePanel->OnLongPressComplete();
    EXPECT_FALSE(got.isOpen());
    EXPECT_TRUE(Slot().drillSaveList.empty());
    EXPECT_GT(recomputes, r);
}

}  // namespace
}  // namespace game::testing
