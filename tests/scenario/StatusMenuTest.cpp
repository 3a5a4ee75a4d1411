// The status menu through the real game: from the hub's menu bar a seeded slot (level
// 10, two drills, two owned accessories, a reset item) allots points by holding plus,
// buys an accessory slot and wears both accessories, switches presets and renames one,
// unlocks and raises an artifact and switches it off, takes the second drill in hand,
// closes, and finds it all again after quitting and starting again; the reset item then
// puts every value back to 1. Screenshots of the menu, the accessory list and the
// artifact panel (kept under screenshots/ in the build folder).
#include <filesystem>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "progression/gear/AccessoryPanel.h"
#include "progression/status/FuriwakePanel.h"
#include "progression/status/FuriwakeStatusSet.h"
#include "progression/status/StatusPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

class StatusMenuScenario : public Scenario {
protected:
    // Closes the message window once it takes taps.
    void CloseMessage() {
        Run(0.6);
        EXPECT_TRUE(Press("TextWindowButton"));
    }
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static std::array<int, 8> Values() { return game::Hero::Instance()->heroStatusManager->currentStatus; }

    // Level 10 (1,800 experience), gold 100,000, two drills in slots 0 and 1, two owned
    // accessories (rings of health and mining), one reset item.
    void SeedSave() {
        WriteSave([](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            slot.totalExp = 1'800;
            slot.gold = 100'000;
            game::DrillSaveData a(0);
            a.uniqueId = 41;
            game::DrillSaveData b(4);
            b.uniqueId = 42;
            slot.drillSaveList.push_back(a);
            slot.drillSaveList.push_back(b);
            slot.heroData.activeDrillUniqueIdList = {41, 42, 0};
            slot.GetAccessoryData(0).plusAmount = 5;
            slot.GetAccessoryData(1).plusAmount = 3;
            slot.GetItemData(game::FuriwakePanel::POINT_RESET_ITEM).haveAmount = 1;
        });
    }
};

TEST_F(StatusMenuScenario, AllotWearSwitchRaiseCloseAndRestart) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    game::CommonCanvas* hub = game::CommonCanvas::Instance();
    ASSERT_EQ(game::Hero::Instance()->level, 10);

    ASSERT_TRUE(Press("MenuBarStatusButton"));
    ASSERT_TRUE(Shown("StatusPanel"));
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(TextOf("StatusLevelText"), "Lv.10");
    EXPECT_EQ(TextOf("StatusFuriwakeButtonText"), "(27)");
    EXPECT_TRUE(Shown("StatusFuriwakeEffect"));

    // Allot 3 points to mining by holding plus; the number counts up on commit.
    ASSERT_TRUE(Press("StatusFuriwakeButton"));
    ASSERT_TRUE(Shown("FuriwakePanel"));
    ASSERT_TRUE(Hold("FuriwakePlus1", 0.45));
    game::FuriwakeStatusSet& mining = *hub->furiwakePanel->furiwakeStatusSetList[1];
    EXPECT_GE(mining.addPoint, 2);  // the click and at least one repeat
    while (mining.addPoint > 3) ASSERT_TRUE(Press("FuriwakeMinus1"));
    while (mining.addPoint < 3) ASSERT_TRUE(Press("FuriwakePlus1"));
    const int miningBefore = Values()[1];
    ASSERT_TRUE(Press("FuriwakeDecideButton"));
    EXPECT_EQ(Slot().heroData.kisoStatusList[1], 4);
    EXPECT_EQ(TextOf("FuriwakePointText"), "24");
    const int miningAfter = Values()[1];
    EXPECT_GT(miningAfter, miningBefore);
    app->game().RunFrames(4);
    const int counting = std::stoi(TextOf("StatusText1"));
    EXPECT_LT(counting, miningAfter);
    Run(0.3);
    EXPECT_EQ(TextOf("StatusText1"), std::to_string(miningAfter));
    ASSERT_TRUE(Press("FuriwakeCloseButton"));
    EXPECT_EQ(TextOf("StatusFuriwakeButtonText"), "(24)");

    // Buy slot 2 and wear both accessories.
    ASSERT_TRUE(Shown("AccessoryUnlockButton2"));
    ASSERT_TRUE(Press("AccessoryUnlockButton2"));
    ASSERT_TRUE(Press("YesButton"));
    EXPECT_EQ(Slot().gold, 90'000);
    EXPECT_FALSE(Shown("AccessoryUnlockButton2"));
    CloseMessage();
    const auto before = Values();
    ASSERT_TRUE(Press("AccessoryBox0"));
    ASSERT_TRUE(Shown("AccessoryPanel"));
    ASSERT_TRUE(Press("AccessoryContent0"));
    ASSERT_TRUE(Press("AccessoryPanelCloseButton"));
    ASSERT_TRUE(Press("AccessoryBox2"));
    EXPECT_FALSE(ButtonOf("AccessoryContent0")->interactable());  // worn in slot 0
    ASSERT_TRUE(Press("AccessoryContent1"));
    ASSERT_TRUE(Press("AccessoryPanelCloseButton"));
    EXPECT_EQ(Slot().GetAccePresetData().acceIndexList[0], 0);
    EXPECT_EQ(Slot().GetAccePresetData().acceIndexList[2], 1);
    EXPECT_GT(Values()[0], before[0]);
    EXPECT_GT(Values()[1], before[1]);
    const auto worn = Values();

    // An empty preset and back; rename preset 1.
    ASSERT_TRUE(Press("StatusPresetButton1"));
    EXPECT_EQ(Slot().heroData.currentAccePresetNum, 1);
    EXPECT_LT(Values()[0], worn[0]);
    ASSERT_TRUE(Press("AccePresetNameField"));
    for (int i = 0; i < 16; ++i) app->events().Key(engine::KeyCode::Backspace);
    app->events().TextInput("Deep digging");
    app->events().Key(engine::KeyCode::Return);
    app->game().RunFrames(1);
    EXPECT_EQ(Slot().GetAccePresetData().presetName, "Deep digging");
    ASSERT_TRUE(Press("StatusPresetButton0"));
    EXPECT_EQ(Values(), worn);

    // Unlock artifact 0, buy two levels, switch it off.
    ASSERT_TRUE(Press("StatusArtifactButton"));
    ASSERT_TRUE(Shown("ArtifactPanel"));
    ASSERT_TRUE(Shown("ArtifactOpen0"));
    ASSERT_TRUE(Press("ArtifactOpen0"));
    EXPECT_FALSE(Shown("ArtifactCover0"));
    EXPECT_EQ(TextOf("ArtifactBuy0Text"), "x1,000");
    ASSERT_TRUE(Press("ArtifactBuy0"));
    ASSERT_TRUE(Press("ArtifactBuy0"));
    EXPECT_EQ(Slot().kokuinLevelList[0], 2);
    EXPECT_EQ(Slot().gold, 90'000 - 1'000 - 1'100);
    const bool wasOn = Slot().KokuinToggleBool[0];
    if (!wasOn) {
        ASSERT_TRUE(Press("ArtifactToggle0"));
    }
    EXPECT_TRUE(Slot().KokuinToggleBool[0]);
    ASSERT_TRUE(Press("ArtifactToggle0"));
    EXPECT_FALSE(Slot().KokuinToggleBool[0]);
    EXPECT_EQ(TextOf("ArtifactLevel0"), "Lv.2");
    ASSERT_TRUE(Press("ArtifactCloseButton"));

    // The drill details open over the menu; slot 1 is taken in hand.
    ASSERT_TRUE(Press("StatusDrillDisc0"));
    ASSERT_TRUE(Shown("DrillStatusUIPanel"));
    ASSERT_TRUE(Press("DrillStatusUIPanelCloseButton"));
    ASSERT_TRUE(Shown("StatusPanel"));
    ASSERT_TRUE(Press("StatusDrillSlot1"));
    EXPECT_EQ(Slot().heroData.setDrillIndex, 1);
    EXPECT_EQ(game::Hero::Instance()->heroStatusManager->currentDrillId, 42);

    ASSERT_TRUE(Press("StatusCloseButton"));
    app->game().RunFrames(3);
    EXPECT_FALSE(Shown("StatusPanel"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());

    const auto kiso = Slot().heroData.kisoStatusList;
    const auto unlocks = Slot().heroData.accessoryUnlockList;
    const auto preset0 = Slot().accessoryPresetDataList[0].acceIndexList;
    const int64_t gold = Slot().gold;

    // Quit through the confirmation, start again.
    engine::Input::FeedBackKey();
    app->game().RunFrames(2);
    ASSERT_TRUE(Shown("BackHomePanel"));
    ASSERT_TRUE(Press("BackHomeYesButton"));
    ASSERT_TRUE(RunUntil([] { return engine::Device::quitRequested(); }, 5));
    app.reset();
    engine::Device::ResetForTests();
    Boot();
    EnterHomeMap();
    EXPECT_EQ(Slot().heroData.kisoStatusList, kiso);
    EXPECT_EQ(Slot().heroData.accessoryUnlockList, unlocks);
    EXPECT_EQ(Slot().accessoryPresetDataList[0].acceIndexList, preset0);
    ASSERT_GE(Slot().accessoryPresetDataList.size(), 2u);
    EXPECT_EQ(Slot().accessoryPresetDataList[1].presetName, "Deep digging");
    EXPECT_TRUE(Slot().kokuinEnableBool[0]);
    EXPECT_EQ(Slot().kokuinLevelList[0], 2);
    EXPECT_FALSE(Slot().KokuinToggleBool[0]);
    EXPECT_EQ(Slot().heroData.setDrillIndex, 1);
    EXPECT_EQ(game::Hero::Instance()->heroStatusManager->currentDrillId, 42);
    EXPECT_EQ(Slot().gold, gold);

    // The reset item puts every value back to 1.
    ASSERT_TRUE(Press("MenuBarStatusButton"));
    ASSERT_TRUE(Press("StatusFuriwakeButton"));
    ASSERT_TRUE(Shown("FuriwakeSuteriseButton"));
    ASSERT_TRUE(Press("FuriwakeSuteriseButton"));
    EXPECT_EQ(Slot().heroData.kisoStatusList, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Slot().GetItemData(game::FuriwakePanel::POINT_RESET_ITEM).haveAmount, 0);
    EXPECT_FALSE(Shown("FuriwakeSuteriseButton"));
    EXPECT_EQ(TextOf("FuriwakePointText"), "27");
}

// The menu (values, free points with the attention effect, equip slots, boxes with
// unlock buttons), the accessory list (a highlighted and a greyed row) and the artifact
// panel (covers, a "Lv.MAX" row, a price).
TEST_F(StatusMenuScenario, ScreenshotsOfTheMenuTheAccessoryListAndTheArtifacts) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.totalExp = 1'800;
        slot.gold = 100'000;
        game::DrillSaveData a(0);
        a.uniqueId = 41;
        game::DrillSaveData b(4);
        b.uniqueId = 42;
        slot.drillSaveList.push_back(a);
        slot.drillSaveList.push_back(b);
        slot.heroData.activeDrillUniqueIdList = {41, 42, 0};
        for (int k : {0, 1, 2, 3}) slot.GetAccessoryData(k).plusAmount = k == 1 ? 100 : 4;
        slot.GetAccePresetData().acceIndexList[0] = 0;
        slot.GetAccePresetData().acceIndexList[1] = 1;
        slot.kakinItemKouka[10] = 1;
        slot.kakinItemKouka[13] = 1;
        for (int n : {0, 1, 18}) slot.kokuinEnableBool[static_cast<size_t>(n)] = true;
        slot.kokuinLevelList[1] = 120;  // at its maximum
        slot.kokuinLevelList[0] = 35;
    });
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(out);

    ASSERT_TRUE(Press("MenuBarStatusButton"));
    Run(0.5);
    EXPECT_TRUE(Shown("StatusFuriwakeEffect"));
    EXPECT_TRUE(Shown("AccessoryUnlockButton2"));
    EXPECT_FALSE(Shown("AccessoryUnlockButton1"));
    EXPECT_TRUE(Shown("BuffShow10"));
    EXPECT_FALSE(Shown("BuffShow11"));
    EXPECT_TRUE(app->SaveScreenshot((out / "status_menu.png").string()));

    ASSERT_TRUE(Press("AccessoryBox0"));
    Run(0.3);
    EXPECT_FALSE(ButtonOf("AccessoryContent1")->interactable());
    EXPECT_TRUE(app->SaveScreenshot((out / "status_accessory_list.png").string()));
    ASSERT_TRUE(Press("AccessoryPanelCloseButton"));

    ASSERT_TRUE(Press("StatusArtifactButton"));
    Run(0.3);
    EXPECT_EQ(TextOf("ArtifactLevel1"), "Lv.MAX");
    EXPECT_EQ(TextOf("ArtifactBuy1Text"), "---");
    EXPECT_EQ(TextOf("ArtifactBuy0Text"), "x36,000");
    EXPECT_TRUE(Shown("ArtifactCover2"));
    EXPECT_TRUE(app->SaveScreenshot((out / "status_artifacts.png").string()));
}

}  // namespace
}  // namespace scenario
