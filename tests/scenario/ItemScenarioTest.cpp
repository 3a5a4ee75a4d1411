// The item list through the real game: from the hub's menu bar a potion heals and a
// mining boost starts, and after quitting and starting again the counts and the boost
// are back; the return item on the home map takes the hero up to the surface without a
// scene change, one item for one trip however often it is confirmed. Screenshots of the
// list (held, used-up and full rows) and of the golden box's reveal.
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/MapSaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "field/map/MapMaster.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpManager.h"
#include "shop/items/ItemConfirmPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

class ItemScenario : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static game::HeroStatusManager& Status() { return *game::Hero::Instance()->heroStatusManager; }
    static engine::Vector2Int HeroCell() {
        engine::Vector3 p = game::Hero::Instance()->transform().position();
        return game::StoneManager::ToCell(p.x, p.y);
    }
    static bool Stored(int map) { return game::SaveModel::Store().FileExists(game::MapSaveModel::MapFileName(map)); }
    // The field of the map in play written to its file, as a save after digging does.
    void StoreTheField(int map) {
        Slot().isChangeStoneData = true;
        game::CommonCanvas::Instance()->SaveStoneData();
        ASSERT_TRUE(RunUntil([map] { return Stored(map); }, 2));
    }
    // Taps the message window (a tap finishes the page, the next closes it) and the item
    // list away.
    void CloseTheWindow() {
        for (int i = 0; i < 6 && Shown("TextWindowPanel"); ++i) {
            ASSERT_TRUE(Press("TextWindowButton"));
            Run(0.3);
        }
        ASSERT_FALSE(Shown("TextWindowPanel"));
        if (Shown("ItemPanel")) {
            ASSERT_TRUE(Press("ItemPanelCloseButton"));
        }
    }
    void SeedItems(std::function<void(game::SaveSlot&)> more = {}) {
        WriteSave([more](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            slot.GetItemData(0).haveAmount = 3;
            slot.GetItemData(4).haveAmount = 2;
            slot.GetItemData(10).haveAmount = 2;
            // Level 10 with 3 points in mining, so that mining power is more than 1 (the
            // boost's 1.5 truncates).
            slot.totalExp = 1'800;
            slot.heroData.kisoStatusList[1] = 4;
            if (more) more(slot);
        });
    }
};

TEST_F(ItemScenario, PotionAndBoostFromTheMenuSurviveARestart) {
    StartServer();
    SeedItems();
    Boot();
    EnterHomeMap();
    // Lowered on the live hero, since at full hit points there would be nothing to heal and no
    // rise to check.
    Status().nowHp = 1;

    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Shown("ItemPanel"));
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(TextOf("ItemContentAmount0"), "x 3");
    EXPECT_EQ(TextOf("ItemContentName0"), "Potion");
    EXPECT_FALSE(Shown("ItemContent5"));  // never held

    ASSERT_TRUE(Press("ItemUseButton0"));
    EXPECT_GT(Status().nowHp, 1);
    EXPECT_EQ(TextOf("ItemContentAmount0"), "x 2");

    ASSERT_TRUE(Press("ItemUseButton10"));
    ASSERT_TRUE(Shown("ItemConfirmPanel"));
    EXPECT_EQ(TextOf("ItemConfirmAmount"), "x 2");
    // Taken before the boost and used again after the restart: the power must be above this value
    // both times, which shows the boost acting and not just its counter being kept.
    const int mining = Status().currentStatus[1];
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    EXPECT_FALSE(Shown("ItemConfirmPanel"));
    EXPECT_EQ(Slot().kakinItemKouka[10], 1);
    EXPECT_GT(Status().currentStatus[1], mining);
    EXPECT_EQ(TextOf("ItemContentAmount10"), "x 1");
    ASSERT_TRUE(Press("ItemPanelCloseButton"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());

    // The second boot sees only what the quit has saved: potions 3 - 1 = 2 with one use counted,
    // boosts 2 - 1 = 1.
    QuitByBackKey();
    Boot();
    EnterHomeMap();
    EXPECT_EQ(Slot().GetItemData(0).haveAmount, 2);
    EXPECT_EQ(Slot().GetItemData(0).useAmount, 1);
    EXPECT_EQ(Slot().GetItemData(10).haveAmount, 1);
    EXPECT_EQ(Slot().kakinItemKouka[10], 1);
    EXPECT_GT(Status().currentStatus[1], mining);
}

TEST_F(ItemScenario, ReturnItemOnTheHomeMapGoesUpWithoutASceneChange) {
    StartServer();
    SeedItems();
    Boot();
    EnterHomeMap();
    game::travel::MoveHeroInMap({100, 300});
    Run(0.2);
    ASSERT_EQ(HeroCell(), (engine::Vector2Int{100, 300}));
    // Kept only to compare addresses after the trip. The scene name cannot tell a reload of the
    // same map from no reload, but a rebuilt field would be another object.
    engine::GameObject* fieldBefore = Any("StoneParent");

    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton4"));
    ASSERT_TRUE(Shown("ItemConfirmPanel"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    // Checked with no frames run in between, so that the second confirmation below surely falls
    // within the trip.
    ASSERT_TRUE(game::TripRunner::Instance()->running());
    // Confirmed again while the trip runs: ignored.
    game::CommonCanvas::Instance()->itemConfirmPanel->UseButton();
    Run(1.2);
    EXPECT_FALSE(game::TripRunner::Instance()->running());
    EXPECT_EQ(HeroCell(), (engine::Vector2Int{100, 512}));
    EXPECT_EQ(Scene(), "Map0");
    EXPECT_EQ(Any("StoneParent"), fieldBefore);
    // Two held, one spent; had the second confirmation counted, none would be left.
    EXPECT_EQ(Slot().GetItemData(4).haveAmount, 1);
    EXPECT_FALSE(Shown("ItemPanel"));
    EXPECT_FALSE(Shown("ItemConfirmPanel"));
    EXPECT_FALSE(game::travel::VeilUp());
}

TEST_F(ItemScenario, WarpStakeOnTheFieldNotOnTheSurface) {
    StartServer();
    SeedItems([](game::SaveSlot& slot) { slot.GetItemData(5).haveAmount = 2; });
    Boot();
    EnterHomeMap();
    // The refusal below depends on where the hero starts, so a changed start position fails here
    // first.
    ASSERT_GE(HeroCell().y, 500);  // on the surface
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton5"));
    EXPECT_FALSE(Shown("ItemConfirmPanel"));
    EXPECT_EQ(TextOf("CautionText"), "You can't place a warp here.");
    ASSERT_TRUE(Press("CautionCloseButton"));
    ASSERT_TRUE(Press("ItemPanelCloseButton"));

    // The same item is now tried far below the surface, where it is accepted and asks for
    // confirmation.
    game::travel::MoveHeroInMap({100, 300});
    Run(0.2);
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton5"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    ASSERT_EQ(Slot().warpSaveDataList.size(), 1u);
    EXPECT_EQ(Slot().warpSaveDataList[0].setPosition, (engine::Vector2Int{100, 300}));
    EXPECT_EQ(Slot().warpSaveDataList[0].pointName, "Warp0");
    ASSERT_NE(game::WarpManager::Current(), nullptr);
    EXPECT_EQ(game::WarpManager::Current()->pointList.size(), 1u);
    EXPECT_EQ(Slot().GetItemData(5).haveAmount, 1);
    EXPECT_FALSE(Shown("ItemPanel"));
    // The hero stands on the new point: its warp list opens, as on any approach.
    Run(0.1);
    // This list has to be open and then closed before the menu bar is used again.
    ASSERT_TRUE(Shown("WarpSelectPanel"));
    ASSERT_TRUE(Press("WarpCloseButton"));
    // A second stake on the same spot: the point is too near.
    ASSERT_TRUE(Press("MenuBarItemButton"));
    // One stake is still held here (2 - 1), so the refusal comes from the distance and not from an
    // empty count.
    ASSERT_TRUE(Press("ItemUseButton5"));
    EXPECT_EQ(TextOf("CautionText"), game::travel::CautionText("ワープ干渉"));
}

TEST_F(ItemScenario, ReturnItemElsewhereDeletesTheMapsFieldAndGoesHome) {
    StartServer();
    // The save starts on map 1, so the way in from the title is walked step by step below instead
    // of through EnterHomeMap.
    SeedItems([](game::SaveSlot& slot) { slot.currentMapNumber = 1; });
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(1); }, 30));
    ASSERT_TRUE(RunUntil([] { return !game::travel::VeilUp(); }, 3));
    auto stored = [] { return Stored(1); };
    // The file must exist before the trip, or finding it gone afterwards would prove nothing.
    StoreTheField(1);
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton4"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    // A second confirmation straight after the first, before any wait for the home map; the count
    // of 1 below shows that it spent nothing.
    game::CommonCanvas::Instance()->itemConfirmPanel->UseButton();
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 30));
    EXPECT_FALSE(stored());
    EXPECT_EQ(Slot().currentMapNumber, 0);
    EXPECT_EQ(Slot().GetItemData(4).haveAmount, 1);
    EXPECT_FALSE(Shown("ItemPanel"));
    EXPECT_FALSE(Shown("ItemConfirmPanel"));
    EXPECT_TRUE(RunUntil([] { return !game::travel::VeilUp(); }, 3));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
}

// The compass on the real home map: it lists the bosses the field placed, as the header
// shows them; once the boss is destroyed the next reading finds none and says so, and the
// header keeps its last list.
TEST_F(ItemScenario, CompassOnTheHomeMapListsItsStandingBosses) {
    StartServer();
    SeedItems([](game::SaveSlot& slot) { slot.GetItemData(16).haveAmount = 2; });
    Boot();
    EnterHomeMap();
    game::StoneManager& sm = *game::StoneManager::Instance();
    const std::vector<engine::Vector2Int> bosses = game::MapSaveModel::Instance()->_loadedData.bossSetPosList;
    const engine::Vector2Int size = sm.currentMap->mapSize;
    std::vector<engine::Vector2Int> placed;
    for (engine::Vector2Int b : bosses) {
        if (b.x == 0 && b.y == 0) continue;
        const game::StoneParent* p = sm.GetParent(b.x, b.y);
        ASSERT_TRUE(p && p->IsStanding() && p->originalPos == b) << "a boss position the field did not fill";
        placed.push_back(b);
    }
    ASSERT_FALSE(placed.empty()) << "the home map places its boss";
    auto reading = [&size](const std::vector<engine::Vector2Int>& list) {
        std::string text;
        for (engine::Vector2Int b : list)
            text += "x:" + std::to_string(b.x - size.x / 2) + " z: " + std::to_string(size.y - b.y) + "\n";
        return text;
    };
    auto useCompass = [this] {
        ASSERT_TRUE(Press("MenuBarItemButton"));
        ASSERT_TRUE(Press("ItemUseButton16"));
        ASSERT_TRUE(Shown("ItemConfirmPanel"));
        ASSERT_TRUE(Press("ItemConfirmUseButton"));
        Run(0.3);
    };
    game::HeaderPanel& header = *game::CommonCanvas::Instance()->headerPanel;
    ASSERT_NO_FATAL_FAILURE(useCompass());
    EXPECT_EQ(header.locateText->bossLocateText.value, reading(placed));
    EXPECT_TRUE(Shown("TextWindowPanel"));
    EXPECT_EQ(Slot().GetItemData(16).haveAmount, 1);
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow());

    // The bosses are destroyed (blow after blow to their origin cells).
    for (engine::Vector2Int b : placed) {
        game::StoneParent* origin = sm.GetParent(b.x, b.y);
        for (int i = 0; i < 10'000 && origin->IsStanding(); ++i) {
            origin->AddDamageParent(1'000'000'000'000LL);
            app->game().RunFrames(1);
        }
        ASSERT_FALSE(origin->IsStanding());
    }
    Run(2.0);
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow());
    ASSERT_NO_FATAL_FAILURE(useCompass());
    Run(3.0);  // the page types itself out
    EXPECT_EQ(TextOf("TalkText"), "There is no boss on this map.");
    EXPECT_EQ(header.locateText->bossLocateText.value, reading(placed));
    EXPECT_EQ(Slot().GetItemData(16).haveAmount, 0);
}

// The return item in the vault: home to the cave, and the vault's stored field is kept
// (the vault is one of the two maps whose field the item leaves alone).
TEST_F(ItemScenario, ReturnItemInTheVaultKeepsItsStoredField) {
    StartServer();
    SeedItems();
    Boot();
    EnterHomeMap();
    game::CommonCanvas::Instance()->GoToNextMap(game::MapSaveModel::VAULT_MAP);
    ASSERT_TRUE(RunUntil([] { return InMap(game::MapSaveModel::VAULT_MAP); }, 30));
    ASSERT_TRUE(RunUntil([] { return !game::travel::VeilUp(); }, 3));
    StoreTheField(game::MapSaveModel::VAULT_MAP);
    const std::string stored =
        game::SaveModel::Store().Load(game::MapSaveModel::MapFileName(game::MapSaveModel::VAULT_MAP),
                                      game::MapSaveModel::MapKey(game::MapSaveModel::VAULT_MAP))
            .value_or("");
    ASSERT_FALSE(stored.empty());
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton4"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 30));
    EXPECT_TRUE(Stored(game::MapSaveModel::VAULT_MAP));
    EXPECT_EQ(game::SaveModel::Store()
                  .Load(game::MapSaveModel::MapFileName(game::MapSaveModel::VAULT_MAP),
                        game::MapSaveModel::MapKey(game::MapSaveModel::VAULT_MAP))
                  .value_or(""),
              stored);
    EXPECT_EQ(Slot().currentMapNumber, 0);
    EXPECT_EQ(Slot().GetItemData(4).haveAmount, 1);
    EXPECT_TRUE(RunUntil([] { return !game::travel::VeilUp(); }, 3));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
}

TEST_F(ItemScenario, MemoryChipMakesTheHomeMapAnew) {
    StartServer();
    SeedItems([](game::SaveSlot& slot) { slot.GetItemData(6).haveAmount = 1; });
    Boot();
    EnterHomeMap();
    auto stored = [] { return Stored(0); };
    StoreTheField(0);
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton6"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    // These three hold as soon as the item is confirmed, before the map is loaded again: the item
    // is spent, the reset is noted in the save and the old field's file is gone.
    EXPECT_EQ(Slot().GetItemData(6).haveAmount, 0);
    EXPECT_TRUE(Slot().isMapReset);
    EXPECT_FALSE(stored());
    Run(1.0);
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_FALSE(Shown("ItemPanel"));
    // The map number is 0 before and after, so the veil is waited for as well, and the cleared
    // flag below tells the new field from the old.
    ASSERT_TRUE(RunUntil([] { return InMap(0) && !game::travel::VeilUp(); }, 30));
    EXPECT_FALSE(Slot().isMapReset);  // the new field was made
    EXPECT_FALSE(Shown("ItemConfirmPanel"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
}

TEST_F(ItemScenario, ScreenshotsOfTheListAndTheReveal) {
    StartServer();
    SeedItems([](game::SaveSlot& slot) {
        // With this set, the row is listed at an amount of 0, covered and with its button off; a
        // row never held is not shown at all.
        slot.GetItemData(5).getBoolInt = 1;  // used up
        slot.GetItemData(16).haveAmount = 100;
        slot.GetItemData(9).haveAmount = 1;
    });
    // The software display draws real pixels, which the colour checks below read.
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    ASSERT_TRUE(Press("MenuBarItemButton"));
    Run(0.3);
    EXPECT_EQ(TextOf("ItemContentAmount16"), "MAX");
    EXPECT_EQ(TextOf("ItemContentAmount5"), "x 0");
    EXPECT_TRUE(Shown("ItemNoHave5"));
    EXPECT_FALSE(ButtonOf("ItemUseButton5")->interactable());
    auto list = Shot("item_list");
    ASSERT_NE(list, nullptr);
    // The used-up row lies under its dark cover.
    const engine::Color held = CentreOf(*list, "ItemContentDisc4");
    const engine::Color usedUp = CentreOf(*list, "ItemContentDisc5");
    // The sums of the channels are compared, so the test asks only for a darker row and not for
    // exact colours.
    EXPECT_LT(usedUp.r + usedUp.g + usedUp.b, held.r + held.g + held.b);

    ASSERT_TRUE(Press("ItemUseButton9"));
    ASSERT_TRUE(Shown("GachaEffectPanel"));
    // Stops partway through the reveal for the picture; the 1.4 seconds run after it let the panel
    // close and the text window take over.
    Run(1.2);
    EXPECT_TRUE(Shown("GachaAttention"));
    auto reveal = Shot("item_reveal");
    ASSERT_NE(reveal, nullptr);
    Run(1.4);
    EXPECT_FALSE(Shown("GachaEffectPanel"));
    EXPECT_TRUE(Shown("TextWindowPanel"));
    EXPECT_EQ(Slot().goldenGachaCount, 1);
}

}  // namespace
}  // namespace scenario
