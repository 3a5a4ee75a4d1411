// The drill workshop through the real game: from the hub's menu bar a fresh slot makes
// its first drills, names, locks, sorts, awakens, retunes and deletes, closes back to a
// running field, digs until the drill wears, repairs it, and finds everything again
// after quitting and starting again. Screenshots of the drill list and the creation
// panel (kept under screenshots/ in the build folder).
#include <cmath>
#include <filesystem>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

class WorkshopScenario : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static int Have(int m) { return Slot().GetSozaiData(m).haveAmount; }
    // Makes the drill of a row from the open creation list; returns its id.
    int Make(int row) {
        EXPECT_TRUE(Press("DrillCreateRow" + std::to_string(row)));
        EXPECT_TRUE(Shown("DrillCreatePanel"));
        EXPECT_TRUE(Hold("DrillCreateButton", 1.1));
        Run(0.6);
        EXPECT_TRUE(Shown("DrillGetPanel"));
        return game::CommonCanvas::Instance()->drillGetPanel->dsdId;
    }
    static std::string Cell(int id) { return "DrillCell" + std::to_string(id); }
    static constexpr int kOld = 900;
};

struct DrillState {
    int row, plus;
    bool rock;
    std::string name;
    std::array<int, 8> base;
    float durability;
    bool operator==(const DrillState&) const = default;
};

TEST_F(WorkshopScenario, MakeNameLockAwakenRetuneDeleteDigRepairAndRestart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        auto give = [&slot](int m, int n) {
            slot.GetSozaiData(m).haveAmount = n;
            slot.GetSozaiData(m).isFirstGot = true;
        };
        give(0, 15);   // soil: two Wood Drills and the repair
        give(6, 14);   // 3 + 5 + 3 and the repair
        give(7, 11);   // the Copper Drill
        give(53, 5);   // a stone for each drill and two for the repair
        give(69, 3);   // awakening
        give(90, 20);  // retuning
        // An older Wood Drill with room under its caps (Mining 9 of 12, speed 4 of 6).
        game::DrillSaveData old;
        old.drillTableNumber = 0;
        old.uniqueId = kOld;
        old.maxDurability = 200;
        old.nowDurability = 150.0f;
        old.drillKisoStatusList = old.calcStatusList = {0, 9, 0, 4, 0, 0, 0, 0};
        slot.drillSaveList.push_back(old);
    });
    Boot();
    EnterHomeMap();
    game::CommonCanvas* hub = game::CommonCanvas::Instance();
    ASSERT_EQ(Slot().drillSaveList.size(), 1u);

    // The menu bar's workshop button; the creation list; a Wood Drill into slot 0 and a
    // Copper Drill into slot 1.
    ASSERT_TRUE(Press("MenuBarWorkshopButton"));
    ASSERT_TRUE(Shown("WorkshopMenuPanel"));
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    ASSERT_TRUE(Press("WorkshopCreateListButton"));
    ASSERT_TRUE(Shown("DrillCreateSelectPanel"));
    const int wood = Make(0);
    ASSERT_TRUE(Press("DrillGetSlotButton0"));
    const int copper = Make(4);
    ASSERT_TRUE(Press("DrillGetSlotButton1"));
    EXPECT_EQ(Slot().heroData.activeDrillUniqueIdList, (std::array<int, 3>{wood, copper, 0}));
    EXPECT_EQ(Have(0), 10);
    EXPECT_EQ(Have(53), 3);
    EXPECT_EQ(game::Hero::Instance()->heroStatusManager->currentDrillId, wood);
    ASSERT_TRUE(Press("DrillCreateSelectCloseButton"));

    // The drill list: the Wood Drill (slot 0) is selected; name it and lock it.
    ASSERT_TRUE(Press("WorkshopDrillListButton"));
    app->game().RunFrames(2);
    ASSERT_TRUE(Shown("DrillPanel"));
    EXPECT_EQ(TextOf("DrillAmountText"), "3/200");
    ASSERT_EQ(hub->drillPanel->GetCurrentDrill()->uniqueId, wood);
    ASSERT_TRUE(Press("DrillNameField"));
    for (int i = 0; i < 16; ++i) app->events().Key(engine::KeyCode::Backspace);
    app->events().TextInput("Old Faithful");
    app->events().Key(engine::KeyCode::Return);
    app->game().RunFrames(1);
    EXPECT_EQ(Slot().GetDrillData(wood)->GetDrillNickName(), "Old Faithful");
    ASSERT_TRUE(Press("DrillRockToggle"));
    EXPECT_TRUE(Slot().GetDrillData(wood)->isRock);
    EXPECT_FALSE(Shown("DrillDeleteButton"));
    ASSERT_TRUE(Press("SortButton1"));
    EXPECT_EQ(Slot().drillSortingPattern, 1);

    // Awaken the Copper Drill by 3.
    ASSERT_TRUE(Press(Cell(copper)));
    ASSERT_TRUE(Shown("DrillAwakenButton"));
    ASSERT_TRUE(Press("DrillAwakenButton"));
    ASSERT_TRUE(Shown("DrillAwakenPanel"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("AwakenAddButton"));
    EXPECT_EQ(hub->drillAwakenPanel->currentAmount, 3);
    ASSERT_TRUE(Hold("AwakenButton", 1.1));
    Run(0.6);
    EXPECT_FALSE(Shown("DrillAwakenPanel"));
    EXPECT_EQ(Slot().GetDrillData(copper)->plusAmount, 3);
    EXPECT_EQ(Slot().GetDrillData(copper)->drillKisoStatusList[0], 102);
    EXPECT_EQ(Have(69), 0);

    // The awakened values of the Copper Drill (Health, Mining, Luck) stand above their
    // caps: nothing to retune there, and a press on a dimmed plus plans nothing. (The
    // others depend on the drill's roll.)
    ASSERT_TRUE(Press("DrillTenkeButton"));
    ASSERT_TRUE(Shown("DrillTenkePanel"));
    game::DrillTenkePanel& tenke = *hub->drillTenkePanel;
    auto planned = [&tenke](int k) { return tenke.tenkeStatusSetList[static_cast<size_t>(k)]->addPoint; };
    for (int k = 0; k < 8; ++k) {
        const game::TenkeStatusSet& set = *tenke.tenkeStatusSetList[static_cast<size_t>(k)];
        if (k == 0 || k == 1 || k == 6) {
            EXPECT_GE(set.currentPoint, set.maxPoint) << "value " << k;
        }
        if (set.currentPoint < set.maxPoint) continue;
        EXPECT_FALSE(ButtonOf("TenkeAdd" + std::to_string(k))->interactable()) << "value " << k;
        Press("TenkeAdd" + std::to_string(k));
        EXPECT_EQ(planned(k), 0) << "value " << k;
    }
    ASSERT_TRUE(Press("TenkeCloseButton"));
    // The older Wood Drill: Mining up to its cap of 12 (one point a press), speed by 1;
    // at the cap the plus dims and a further press plans nothing.
    ASSERT_TRUE(Press(Cell(kOld)));
    ASSERT_TRUE(Press("DrillTenkeButton"));
    ASSERT_TRUE(Shown("DrillTenkePanel"));
    EXPECT_FALSE(ButtonOf("TenkeAdd0")->interactable());  // Health: a cap of 0
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ButtonOf("TenkeAdd1")->interactable()) << "press " << i;
        ASSERT_TRUE(Press("TenkeAdd1"));
    }
    EXPECT_FALSE(ButtonOf("TenkeAdd1")->interactable());
    Press("TenkeAdd1");
    EXPECT_EQ(planned(1), 3);
    ASSERT_TRUE(Press("TenkeAdd3"));
    EXPECT_EQ(planned(3), 1);
    EXPECT_EQ(TextOf("TenkePointText"), "16");
    EXPECT_EQ(Slot().GetDrillData(kOld)->drillKisoStatusList, (std::array<int, 8>{0, 9, 0, 4, 0, 0, 0, 0}));
    ASSERT_TRUE(Press("TenkeDecideButton"));
    EXPECT_EQ(Slot().GetDrillData(kOld)->drillKisoStatusList, (std::array<int, 8>{0, 12, 0, 5, 0, 0, 0, 0}));
    EXPECT_EQ(Have(90), 16);
    ASSERT_TRUE(Press("TenkeCloseButton"));
    ASSERT_TRUE(Press("DrillPanelCloseButton"));

    // A third drill, deleted again.
    ASSERT_TRUE(Press("WorkshopCreateListButton"));
    const int third = Make(0);
    ASSERT_TRUE(Press("DrillGetCloseButton"));
    ASSERT_TRUE(Press("DrillCreateSelectCloseButton"));
    ASSERT_TRUE(Press("WorkshopDrillListButton"));
    app->game().RunFrames(2);
    ASSERT_TRUE(Press(Cell(third)));
    ASSERT_TRUE(Press("DrillDeleteButton"));
    ASSERT_TRUE(Shown("DrillDeletePanel"));
    ASSERT_TRUE(Hold("DeleteButton", 1.1));
    EXPECT_EQ(Slot().GetDrillData(third), nullptr);
    EXPECT_EQ(TextOf("DrillAmountText"), "3/200");
    ASSERT_TRUE(Press("DrillPanelCloseButton"));

    // The menu's close saves and the field runs again.
    ASSERT_TRUE(Press("WorkshopCloseButton"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
    EXPECT_FALSE(Shown("WorkshopMenuPanel"));

    // Dig with the Wood Drill in hand until it wears.
    game::DrillSaveData* inHand = Slot().GetDrillData(wood);
    const float full = inHand->nowDurability;
    const engine::Vector2 at{270, 330};
    engine::Input::FeedPointerDown(1, at);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {at.x + 100, at.y});
    EXPECT_TRUE(RunUntil([&] { return Slot().GetDrillData(wood)->nowDurability < full; }, 20));
    engine::Input::FeedPointerUp(1, at);
    app->game().RunFrames(30);
    EXPECT_LT(Slot().GetDrillData(wood)->nowDurability, full);

    // Repair it.
    ASSERT_TRUE(Press("MenuBarWorkshopButton"));
    ASSERT_TRUE(Press("WorkshopDrillListButton"));
    app->game().RunFrames(2);
    ASSERT_TRUE(Press(Cell(wood)));
    ASSERT_TRUE(Press("DrillRepairButton"));
    ASSERT_TRUE(Shown("DrillRepairPanel"));
    ASSERT_TRUE(Hold("RepairButton", 1.1));
    Run(0.8);
    EXPECT_EQ(Slot().GetDrillData(wood)->nowDurability, static_cast<float>(Slot().GetDrillData(wood)->maxDurability));
    EXPECT_EQ(Slot().totalRepairAmount, 1);
    ASSERT_TRUE(Press("DrillPanelCloseButton"));
    ASSERT_TRUE(Press("WorkshopCloseButton"));

    auto state = [] {
        std::vector<DrillState> v;
        for (const game::DrillSaveData& d : Slot().drillSaveList)
            v.push_back({d.drillTableNumber, d.plusAmount, d.isRock, d.GetDrillNickName(), d.drillKisoStatusList, d.nowDurability});
        return v;
    };
    const auto drills = state();
    const auto slots = Slot().heroData.activeDrillUniqueIdList;
    const auto materials = Slot().sozaiSaveList;
    const int made = Slot().makeDrillAmount, awakened = Slot().awakenDrillAmount, deleted = Slot().totaldeleteDrillAmount;
    EXPECT_EQ(made, 3);
    EXPECT_EQ(awakened, 3);
    EXPECT_EQ(deleted, 1);

    // Quit through the confirmation, start again.
    ASSERT_NO_FATAL_FAILURE(QuitByBackKey());
    Boot();
    EnterHomeMap();
    EXPECT_EQ(state(), drills);
    EXPECT_EQ(Slot().heroData.activeDrillUniqueIdList, slots);
    EXPECT_EQ(Slot().drillSortingPattern, 1);
    EXPECT_EQ(Slot().makeDrillAmount, made);
    EXPECT_EQ(Slot().awakenDrillAmount, awakened);
    EXPECT_EQ(Slot().totaldeleteDrillAmount, deleted);
    EXPECT_EQ(Slot().totalRepairAmount, 1);
    EXPECT_EQ(Slot().makeDrillAmountSyuruiList[0], 2);
    EXPECT_EQ(Slot().makeDrillAmountSyuruiList[4], 1);
    for (int m : {0, 6, 7, 53, 69, 90}) EXPECT_EQ(Have(m), materials[static_cast<size_t>(m)].haveAmount) << "material " << m;
    EXPECT_EQ(game::Hero::Instance()->heroStatusManager->currentDrillId, wood);
}

// The drill list with a selected drill (values, two enchant rows, a dimmed recipe image)
// and the creation panel with the yellow range of artifact 19.
TEST_F(WorkshopScenario, ScreenshotsOfTheDrillListAndTheCreationPanel) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        for (int m : {0, 6, 7, 53}) slot.GetSozaiData(m).isFirstGot = true;
        slot.GetSozaiData(0).haveAmount = 12;
        slot.GetSozaiData(7).haveAmount = 20;
        slot.GetSozaiData(6).haveAmount = 1;  // short: dimmed
        slot.GetSozaiData(53).haveAmount = 2;
        game::DrillSaveData d;
        d.drillTableNumber = 4;
        d.uniqueId = 77;
        d.maxDurability = 500;
        d.nowDurability = 320.0f;
        d.plusAmount = 12;
        d.drillKisoStatusList = {0, 24, 0, 12, 0, 0, 2, 0};
        d.enchantNumList = {3, 96, -1, -1, -1};
        slot.drillSaveList.push_back(d);
        game::DrillSaveData w;
        w.drillTableNumber = 0;
        w.uniqueId = 78;
        w.maxDurability = 200;
        w.nowDurability = 200.0f;
        w.drillKisoStatusList = {0, 10, 0, 5, 0, 0, 0, 0};
        slot.drillSaveList.push_back(w);
        slot.heroData.activeDrillUniqueIdList = {78, 0, 0};
        slot.kokuinEnableBool[19] = true;
        slot.KokuinToggleBool[19] = true;
        slot.kokuinLevelList[19] = 3;
    });
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(Press("MenuBarWorkshopButton"));
    ASSERT_TRUE(Press("WorkshopDrillListButton"));
    app->game().RunFrames(2);
    ASSERT_TRUE(Press(Cell(77)));
    Run(0.5);
    EXPECT_EQ(TextOf("DrillStatusText1"), "+24");
    EXPECT_TRUE(Shown("DrillEnchant0"));
    EXPECT_TRUE(Shown("DrillEnchant1"));
    EXPECT_FALSE(Shown("DrillEnchant2"));
    EXPECT_TRUE(Shown("DrillRecipe1Disable"));
    EXPECT_FALSE(Shown("DrillRecipe0Disable"));
    EXPECT_TRUE(app->SaveScreenshot((out / "workshop_drill_list.png").string()));
    ASSERT_TRUE(Press("DrillPanelCloseButton"));

    ASSERT_TRUE(Press("WorkshopCreateListButton"));
    ASSERT_TRUE(Press("DrillCreateRow0"));
    Run(0.3);
    auto* create = game::CommonCanvas::Instance()->drillCreatePanel.Get();
    int yellow = -1;
    for (int k = 0; k < 8; ++k) {
        if (create->statusColors[static_cast<size_t>(k)] == game::DrillCreatePanel::kYellow) yellow = k;
    }
    ASSERT_GE(yellow, 0);
    EXPECT_TRUE(app->SaveScreenshot((out / "workshop_create.png").string()));
}

}  // namespace
}  // namespace scenario
