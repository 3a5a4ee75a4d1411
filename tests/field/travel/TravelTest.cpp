// Travel: the gate's browsing, the trips' timing and steps, the camp, the warp markers
// and list, the death panel and its present.
#include <cmath>

#include "core/save/CommonSaveData.h"
#include "core/save/MapSaveModel.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/YesNoPanel.h"
#include "field/travel/BackHomeKaidanPanel.h"
#include "field/travel/BackHomeYazirushi.h"
#include "field/travel/CampPanel.h"
#include "field/travel/GatePanel.h"
#include "field/travel/HeroDeadPanel.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripTable.h"
#include "field/travel/WarpManager.h"
#include "field/travel/WarpPoint.h"
#include "field/travel/WarpSelectContent.h"
#include "field/travel/WarpSelectPanel.h"
#include "tests/field/travel/TravelWorld.h"
#include "tests/support/SeededDraws.h"

using namespace game;
using traveltest::TravelWorld;

namespace {

// Opens the gate panel with the first `open` gate rows open at story rank 0.
GatePanel& OpenGate(TravelWorld& w, int open, int shown) {
    auto& rows = w.rm->mapGateTable->masters;
    // Row 0 counts as open but is no destination, so 6 open rows give the "5" in "1/5" and a
    // single open row gives "0/0".
    for (size_t i = 0; i < rows.size(); ++i) rows[i].Rank = static_cast<int>(i) < open ? 0 : 99;
    w.slot().storyRank = 0;
    GatePanel& g = *w.hub->gatePanel;
    // Set before PanelInit, because opening is what pulls a stale number back into the open range:
    // 9 with 6 rows open becomes 5.
    g.currrentNum = shown;
    g.PanelInit();
    return g;
}

}  // namespace

TEST(Gate, BrowsingStaysWithinTheOpenDestinations) {
    struct Case {
        int open, shown;
        const char* press;  // "next", "back" or ""
        int expected;
        const char* text;
    };
    const Case cases[] = {
        {2, 1, "next", 1, "1/1"},
        {2, 1, "back", 1, "1/1"},
        {6, 5, "next", 1, "1/5"},
        {6, 1, "back", 5, "5/5"},
        {50, 49, "next", 1, "1/49"},
        {6, 9, "", 5, "5/5"},  // reopened beyond what is open now: clamped
        {1, 1, "next", 0, "0/0"},
        {1, 1, "back", 0, "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, shown " + std::to_string(c.shown) + " " + c.press);
        // A world per case, so the panel's number and the table's ranks start fresh.
        TravelWorld w;
        w.EmptyField(40, 100, 20, 100);
        GatePanel& g = OpenGate(w, c.open, c.shown);
        ASSERT_TRUE(g.isOpen());
        // Browsing wraps at both ends: next from 5 goes to 1, and back from 1 goes to 5. With one
        // destination both directions stay on it.
        if (std::string(c.press) == "next") g.PressNextButton();
        if (std::string(c.press) == "back") g.PressBackButton();
        EXPECT_EQ(g.currrentNum, c.expected);
        EXPECT_EQ(g.indexText.value, c.text);
        if (c.open < 2) {
            EXPECT_FALSE(g.moveButtonInteractable.value) << "no destination: nothing to move to";
            // With nothing open the number is 0, which is also the number of the home map. The
            // press has to refuse it by itself and not travel there.
            g.PressMyButton();
            EXPECT_FALSE(w.tripRunning());
        }
    }
}

TEST(Gate, DoesNotOpenWhileTheVeilIsUpOrTheFieldIsNotReady) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 100);
    // The three attempts run on one world on purpose: a refused opening must leave the panel able
    // to open once the obstacle is gone.
    w.sm().isStoneInited = false;
    EXPECT_FALSE(OpenGate(w, 6, 1).isOpen());
    w.sm().isStoneInited = true;
    // This panel is the veil that covers the screen during a trip. While it is up the gate
    // refuses, even though the field is ready.
    w.hub->warpMortionPanel->PanelInit();
    EXPECT_FALSE(OpenGate(w, 6, 1).isOpen());
    w.hub->warpMortionPanel->SelfClose();
    EXPECT_TRUE(OpenGate(w, 6, 1).isOpen());
}

TEST(Gate, WithoutTheMaterialTheMoveButtonIsOff) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 100);
    // A fresh slot holds none of material 52, the one a gate trip costs.
    GatePanel& g = OpenGate(w, 6, 2);
    EXPECT_FALSE(g.moveButtonInteractable.value);
    EXPECT_EQ(g.amountText.value, "(0)");
    EXPECT_FALSE(g.cautionText.value.empty());
    // Pressed all the same (a press that arrives before the button dims): no trip.
    g.PressMyButton();
    EXPECT_FALSE(w.tripRunning());
    // Longer than a whole gate trip (30 + 12 frames), so a trip that had started unseen would show
    // up in the counters below.
    w.game.RunFrames(60);
    EXPECT_EQ(w.slot().useGateAmount, 0);
    EXPECT_EQ(w.slot().currentMapNumber, 0);
    // One held is enough, and it is the one spent.
    w.slot().GetSozaiData(52).haveAmount = 1;
    // The amount changed behind the open panel, so the panel has to be refreshed before its button
    // can be judged.
    g.PanelUpdate();
    ASSERT_TRUE(g.moveButtonInteractable.value);
    g.PressMyButton();
    EXPECT_TRUE(w.tripRunning());
    // The press itself spends nothing; the material goes at the trip's middle step, 30 frames
    // later.
    w.game.RunFrames(30);
    EXPECT_EQ(w.slot().GetSozaiData(52).haveAmount, 0);
    EXPECT_EQ(w.slot().useGateAmount, 1);
}

// The trip table at 60 fps: the gate's middle step after 30 frames and the map change 12
// frames later; the stairs and the arrow 12 and then 60.
TEST(Trips, GateSpendsOneCrystalDeletesTheDestinationAndTravelsOnTime) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 100);
    w.slot().GetSozaiData(52).haveAmount = 3;
    w.slot().useGateAmount = 4;
    // A saved field for the destination, so that its deletion can be seen. A gate trip leads to a
    // newly made field, not to the one saved earlier.
    ASSERT_TRUE(MapSaveModel::WriteMapFile(MapSaveData{}, 3));
    GatePanel& g = OpenGate(w, 6, 3);
    ASSERT_TRUE(g.moveButtonInteractable.value);
    g.PressMyButton();
    EXPECT_TRUE(w.veilUp());
    g.PressMyButton();  // one trip at a time
    // Frames 29 and 30 are checked apart to pin the middle step to its exact frame. The amount
    // going from 3 to 2, and not to 1, also shows that the second press started no trip of its
    // own.
    w.game.RunFrames(29);
    EXPECT_EQ(w.slot().GetSozaiData(52).haveAmount, 3);
    w.game.RunFrames(1);
    EXPECT_EQ(w.slot().GetSozaiData(52).haveAmount, 2);
    EXPECT_EQ(w.slot().useGateAmount, 5);
    // The slot points at the new map from the middle step on, 12 frames before the scene is
    // loaded.
    EXPECT_EQ(w.slot().currentMapNumber, 3);
    EXPECT_FALSE(SaveModel::Store().FileExists(MapSaveModel::MapFileName(3)));
    // The same pair of checks for the load: nothing after 11 more frames, the scene after the
    // twelfth.
    w.game.RunFrames(11);
    EXPECT_TRUE(w.loaded.empty());
    w.game.RunFrames(1);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map3"}));
    EXPECT_FALSE(g.isOpen());
    EXPECT_TRUE(w.veilUp()) << "the new field lowers the veil";
}

TEST(Trips, ClosingTheGatePanelMidTripStillTravels) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 100);
    w.slot().GetSozaiData(52).haveAmount = 1;
    GatePanel& g = OpenGate(w, 6, 2);
    g.PressMyButton();
    w.game.RunFrames(5);
    // Frame 5 is before the middle step, so the spending, the map change and the load are all
    // still to come and must not depend on the panel being open.
    g.SelfClose();  // the back key
    EXPECT_GT(w.RunTrip(), 0);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map2"}));
    // Closing the panel gives up its pause but must leave the veil alone, since that belongs to
    // the trip.
    EXPECT_TRUE(w.veilUp());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

TEST(Trips, StairsDeleteTheFieldLeftAndSaveNothing) {
    struct Case {
        int map;
        bool deleted;
    };
    // An ordinary map is deleted when the hero leaves it by the stairs; the home map 0 and the
    // vault 9999 keep their files.
    for (Case c : {Case{12, true}, Case{0, false}, Case{9999, false}}) {
        SCOPED_TRACE(c.map);
        TravelWorld w;
        w.EmptyField(40, 100, 20, 100);
        // The loaded map and the slot both carry the number of the current field, and they have to
        // agree before a trip starts.
        w.sm().currentMap->mapNumber = c.map;
        w.slot().currentMapNumber = c.map;
        ASSERT_TRUE(MapSaveModel::WriteMapFile(MapSaveData{}, c.map));
        auto exists = [&] { return SaveModel::Store().FileExists(MapSaveModel::MapFileName(c.map)); };
        // Without this, a file that was never written would pass for a deleted one.
        ASSERT_TRUE(exists());
        w.hub->backHomeKaidanPanel->PanelInit();
        w.hub->backHomeKaidanPanel->PressMyButton();
        // The middle step comes at frame 12 and the load 60 frames later, again checked one frame
        // early (59) and on time.
        w.game.RunFrames(12);
        EXPECT_EQ(exists(), !c.deleted);
        w.game.RunFrames(59);
        EXPECT_TRUE(w.loaded.empty());
        w.game.RunFrames(1);
        EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map0"}));
        EXPECT_EQ(w.slot().currentMapNumber, 0);
        EXPECT_FALSE(SaveModel::Store().FileExists(SaveModel::_saveFileName)) << "the stairs save nothing";
    }
}

TEST(Trips, TheArrowSavesRecordsTheReturnPositionAndRunsOnceWhenTouchedTwice) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 100);
    w.sm().currentMap->mapNumber = 7;
    w.slot().currentMapNumber = 7;
    // Leaving map 7 records entry 2 of this list. The odd value makes it clear that the position
    // stored at the end came from there.
    w.rm->backPositionList[2] = {77, 252};
    engine::GameObject* go = engine::GameObject::Create("Arrow");
    auto* arrow = go->AddComponent<BackHomeYazirushi>();
    // The result tells whether this touch began a trip, and a running trip makes the next touch
    // return false.
    EXPECT_TRUE(arrow->HitHero());
    EXPECT_FALSE(arrow->HitHero()) << "a second touch during the trip does nothing";
    w.game.RunFrames(12);
    // Unlike the stairs, the arrow writes the save, and it does so at its middle step.
    EXPECT_TRUE(SaveModel::Store().FileExists(SaveModel::_saveFileName));
    // No damage reaches the hero during the trip.
    const int hp = w.status().GetCurrentHp();
    // Far more than the hero's health, so a hit that came through could not go unnoticed.
    w.status().AddDamage(100000);
    EXPECT_EQ(w.status().GetCurrentHp(), hp);
    w.game.RunFrames(60);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map0"}));
    EXPECT_EQ(w.slot().backVelmoraCavePos, (engine::Vector2Int{77, 252}));
    EXPECT_FALSE(w.tripRunning());
}

TEST(Camp, AsksAboutTheBoostsItEndsOnly) {
    struct Case {
        int kind;
        bool asks;
    };
    // The camp ends boosts 10 and 13 but not 16 and 19, so it has no reason to ask about the
    // latter two.
    for (Case c : {Case{10, true}, Case{13, true}, Case{16, false}, Case{19, false}}) {
        SCOPED_TRACE(c.kind);
        TravelWorld w;
        w.EmptyField(40, 100, 20, 30);
        w.slot().kakinItemKouka[static_cast<size_t>(c.kind)] = 1;
        w.hub->campPanel->PanelInit();
        EXPECT_EQ(w.hub->yesNoPanel->gameObject()->activeSelf(), c.asks);
        // The question and the camp exclude each other: while the dialog waits for an answer the
        // camp is not open yet.
        EXPECT_EQ(w.hub->campPanel->isOpen(), !c.asks);
    }
}

TEST(Camp, YesEndsTheBoostAndRestsNoLeavesItRunning) {
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        TravelWorld w;
        w.EmptyField(40, 100, 20, 30);
        // Lowered so that resting shows. Full health afterwards means the camp opened, and 1 means
        // it did not.
        w.status().SetCurrentHP(1);
        w.slot().kakinItemKouka[10] = 1;
        w.hub->campPanel->PanelInit();
        ASSERT_TRUE(w.hub->yesNoPanel->gameObject()->activeSelf());
        if (answer == 1) {
            // The answer does everything in one call: the boost ends, the camp opens, the hero
            // rests and the caution reports the boost. No frame is needed in between.
            w.hub->yesNoPanel->PressYes();
            EXPECT_EQ(w.slot().kakinItemKouka[10], 0);
            EXPECT_TRUE(w.hub->campPanel->isOpen());
            EXPECT_EQ(w.hub->cautionPanel->cautionText.value, travel::CautionText("効果切れ"));
            EXPECT_EQ(w.status().GetCurrentHp(), w.status().maxHp);
        } else {
            w.hub->yesNoPanel->PressNo();
            EXPECT_EQ(w.slot().kakinItemKouka[10], 1);
            EXPECT_FALSE(w.hub->campPanel->isOpen());
            EXPECT_EQ(w.status().GetCurrentHp(), 1);
        }
    }
}

TEST(Camp, LeavingOnTheHomeCavesSizePutsTheHeroAtTheTopOfTheShaft) {
    TravelWorld w;
    w.EmptyField(201, 500, 60, 502, 14);
    w.hub->campPanel->PanelInit();
    w.hub->campPanel->SelfClose();
    // The column is W / 2 = 201 / 2 = 100 and the row is R - 2, with R = 500 + 14 = 514. Where the
    // hero stood before plays no part.
    EXPECT_EQ(w.heroPos(), (engine::Vector3{100, 512, 0}));
}

TEST(Warp, TheListClosesTheWayItOpened) {
    // Opened by a marker while the camp is closed, but told it came from the camp: its
    // close still lifts the pause it set.
    TravelWorld w;
    w.EmptyField(40, 100, 20, 50);
    WarpSelectPanel& list = *w.hub->warpSelectPanel;
    list.PanelInit(true);
    EXPECT_FALSE(list.openedAsSubPanel());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    list.SelfClose();
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    // Over the open camp: the camp's pause stays after the list closes.
    w.hub->campPanel->PanelInit();
    // What counts is whether the camp is open, not the argument: true with the camp closed made a
    // main panel above, and false with the camp open makes a sub panel here. Deciding by the
    // argument would leave a pause behind or lift the camp's own.
    list.PanelInit(false);
    EXPECT_TRUE(list.openedAsSubPanel());
    list.SelfClose();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_TRUE(w.hub->campPanel->isOpen());
}

TEST(Camp, TheHowToPageShowsOnTheAccountsFirstCampAndLeavingPutsTheHeroAtTheTop) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 30, 10);
    // One stone close to the top of an otherwise empty field gives the visible window something to
    // show once the hero gets there.
    w.sm().stoneParents.At(20, 100) = StoneParent({20, 100}, {20, 100}, 1, 0, false);
    CampPanel& camp = *w.hub->campPanel;
    camp.PanelInit();
    EXPECT_TRUE(camp.howToPanel->activeSelf());
    // Kept in the account's common data and not in the slot, so it marks the page as read for all
    // slots.
    EXPECT_TRUE(SaveModel::Instance()->commonSaveData.isReadHowToPlay);
    camp.SelfClose();
    // R - 2 again, now with R = 100 + 10 = 110, and W / 2 = 20.
    EXPECT_EQ(w.heroPos(), (engine::Vector3{20, 108, 0}));
    EXPECT_GT(w.sm().shownCount(), 0) << "the window follows the hero";
    w.game.RunFrames(2);
    EXPECT_FALSE(camp.isOpen());
    camp.PanelInit();
    EXPECT_FALSE(camp.howToPanel->activeSelf());
}

namespace {

// A map with warp records at the cells, and its markers made.
WarpManager& Markers(TravelWorld& w, std::vector<engine::Vector2Int> cells, int map = 70) {
    // The records have to be in the slot before InitFor runs, because the markers are made from
    // them then, and from those that carry this map's number.
    for (engine::Vector2Int c : cells) w.slot().warpSaveDataList.emplace_back(map, c);
    MapMaster& m = *w.sm().currentMap;
    m.mapNumber = map;
    WarpManager::InitFor(m);
    return *WarpManager::Current();
}

}  // namespace

TEST(Warp, MarkersShowWithinThirtyAndBlockNewPointsWithinTen) {
    TravelWorld w;
    w.EmptyField(200, 100, 20, 50);
    WarpManager& wm = Markers(w, {{50, 50}});
    ASSERT_EQ(wm.pointList.size(), 1u);
    WarpPoint& p = *wm.pointList[0];
    struct Case {
        float dx;
        bool shown, setEnable;
    };
    // Both limits are strict. At exactly 30 the marker is hidden, and at exactly 10 a new point is
    // allowed again. The hero moves along one row, so dx is the whole distance.
    for (Case c : {Case{29.99f, true, true}, Case{30.0f, false, true}, Case{9.9f, true, false}, Case{10.0f, true, true}}) {
        SCOPED_TRACE(c.dx);
        w.h->gameObject()->transform().SetPosition({50 + c.dx, 50, 0});
        wm.UpdateWarpPointActive();
        EXPECT_EQ(p.gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(wm.CheckWarpPointSetEnable(), c.setEnable);
    }
}

TEST(Warp, ATouchOpensTheListOncePerApproach) {
    TravelWorld w;
    w.EmptyField(200, 100, 20, 50);
    Markers(w, {{20, 52}});
    WarpSelectPanel& list = *w.hub->warpSelectPanel;
    // 0.3 beside the marker is close enough to touch it, and a full cell away, further down, is
    // far enough to release it.
    w.move().SetHeroPos(20.3f, 52);
    w.game.RunFrames(3);
    EXPECT_TRUE(list.isOpen());
    list.SelfClose();
    // Without the latch the list would open again on the next frame and the player could not get
    // away from the marker.
    w.game.RunFrames(3);
    EXPECT_FALSE(list.isOpen()) << "latched while he stands there";
    w.move().SetHeroPos(21, 52);
    w.game.RunFrames(3);
    w.move().SetHeroPos(20, 52);
    w.game.RunFrames(3);
    EXPECT_TRUE(list.isOpen());
}

TEST(Warp, RowsReadTheirPlaceKeepSlotPositionsAndFindTheirRecordAfterTheListChanges) {
    // x is counted from the middle column and z downwards from the surface, which lies below the
    // open rows on top: 25 - 20 = 5 and 110 - 10 - 90 = 10.
    EXPECT_EQ(WarpSelectContent::PositionText({25, 90}, 40, 110, 10), "x: 5 z: 10");
    EXPECT_EQ(WarpSelectContent::PositionText({100, 400}, 201, 514, 14), "x: 0 z: 100");
    // The limit counts characters, not bytes. Each of these takes three bytes in UTF-8, so a cut
    // after 20 bytes would end inside the seventh one.
    EXPECT_EQ(WarpSelectContent::Clip("あいうえおかきくけこさしすせそたちつてとなにぬ", 20), "あいうえおかきくけこさしすせそたちつてと");
    EXPECT_EQ(WarpSelectContent::Clip("short", 20), "short");

    TravelWorld w;
    w.EmptyField(40, 100, 20, 50);
    // Records of another map lie before and after the two of this map. The rows therefore stand
    // for slot positions 1 and 2, and a row's own index would point at the wrong record.
    w.slot().warpSaveDataList.emplace_back(1, engine::Vector2Int{1, 1});
    Markers(w, {{5, 5}, {6, 6}}, 3);
    w.slot().warpSaveDataList.emplace_back(1, engine::Vector2Int{2, 2});
    WarpSelectPanel& list = *w.hub->warpSelectPanel;
    list.PanelInit(false);
    ASSERT_EQ(list.contentList.size(), 2u);
    EXPECT_EQ(list.contentList[0]->saveNumber, 1);
    EXPECT_EQ(list.contentList[1]->saveNumber, 2);
    // Adding reallocates the list; the row still renames its own record.
    for (int i = 0; i < 50; ++i) w.slot().warpSaveDataList.emplace_back(9, engine::Vector2Int{0, 0});
    // The row looks its record up by saveNumber at the moment of the edit. A pointer or reference
    // taken when the row was made would be dead after the growth above.
    list.contentList[1]->inputField->SetText("Deep");
    EXPECT_EQ(w.slot().warpSaveDataList[2].pointName, "Deep");
    // Deleting: locked rows keep their record; unlocked ones give one warp item back,
    // capped at 100.
    w.slot().GetItemData(5).haveAmount = 100;
    // The record is locked, so the press changes nothing: 4 records plus the 50 added stay 54.
    list.contentList[0]->PressDeleteButton();
    EXPECT_EQ(w.slot().warpSaveDataList.size(), 54u);
    // The toggle writes through to the record at once, and that is what the delete button checks.
    list.contentList[0]->rockToggle->SetIsOn(false);
    EXPECT_FALSE(w.slot().warpSaveDataList[1].isRock);
    list.contentList[0]->PressDeleteButton();
    EXPECT_EQ(w.slot().warpSaveDataList.size(), 53u);
    EXPECT_EQ(w.slot().GetItemData(5).haveAmount, 100);
    ASSERT_EQ(list.contentList.size(), 1u);
    // Erasing position 1 moves "Deep" from 2 to 1. The remaining row must have its number renewed,
    // or it would now act on a record of another map.
    EXPECT_EQ(w.slot().warpSaveDataList[list.contentList[0]->saveNumber].pointName, "Deep");
    EXPECT_EQ(WarpManager::Current()->pointList.size(), 1u);
}

TEST(Warp, AJumpCostsACoreAndStillHappensWhenTheListClosesMidWay) {
    TravelWorld w;
    w.EmptyField(100, 100, 20, 100);
    Markers(w, {{60, 30}});
    WarpSelectPanel& list = *w.hub->warpSelectPanel;
    list.PanelInit(false);
    // The row refuses by itself and opens the caution, which is closed again before the next try.
    list.contentList[0]->PressMyButton();
    EXPECT_FALSE(w.tripRunning()) << "no core: no jump";
    EXPECT_TRUE(w.hub->cautionPanel->gameObject()->activeSelf());
    w.hub->cautionPanel->SelfClose();
    w.slot().GetSozaiData(50).haveAmount = 2;
    // A jump pays on the press, unlike the gate, which pays at its middle step.
    list.contentList[0]->PressMyButton();
    EXPECT_EQ(w.slot().GetSozaiData(50).haveAmount, 1);
    EXPECT_TRUE(w.veilUp());
    // The row that started the jump goes with the list, so the running trip may not hold on to it
    // or to the panel.
    list.SelfClose();  // destroys its rows
    EXPECT_EQ(w.RunTrip(), 60);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{60, 30, 0}));
    // No new field is loaded here that could lower the veil, so the jump has to do it.
    EXPECT_FALSE(w.veilUp()) << "lowered once the hero stands on the target";
    w.game.RunFrames(3);
    EXPECT_FALSE(list.isOpen()) << "the marker he landed on is latched";
}

TEST(Warp, ARecordOffTheGridHasNoMarkerAndNoJump) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 50);
    // Column 500 on a field 40 wide. The record gets no marker but still appears as a row, so the
    // row has to check the target too.
    WarpManager& wm = Markers(w, {{500, 30}});
    EXPECT_TRUE(wm.pointList.empty());
    w.slot().GetSozaiData(50).haveAmount = 1;
    w.hub->warpSelectPanel->PanelInit(false);
    // A core is at hand, so the refusal is about the target, and it comes before anything is
    // spent.
    w.hub->warpSelectPanel->contentList[0]->PressMyButton();
    EXPECT_FALSE(w.tripRunning());
    EXPECT_EQ(w.slot().GetSozaiData(50).haveAmount, 1);
}

TEST(Death, PresentsByLevel) {
    using Present = HeroDeadPanel::Present;
    // Every band of the table, tried at both of its ends; an amount of 0 stands for
    // "the level less the band's first level, plus 1".
    const struct Band {
        int from, to, kind, row, amount;
    } bands[] = {
        {1, 9, 0, 50, 1},
        {10, 19, 0, 51, 1},
        {20, 29, 0, 59, 1},
        {30, 39, 0, 60, 1},
        {40, 49, 0, 83, 1},
        {50, 59, 1, 8, 1},
        {60, 69, 0, 90, 1},
        {70, 74, 0, 62, 1},
        {75, 79, 0, 62, 2},
        {80, 89, 1, 9, 1},
        {90, 99, 1, 9, 2},
        {100, 109, 0, 101, 10},
        {110, 119, 0, 114, 10},
        {120, 124, 99, 4, 1},
        {125, 129, 99, 4, 2},
        {130, 134, 99, 5, 1},
        {135, 139, 99, 5, 2},
        {140, 149, 99, 6, 0},
        {150, 159, 0, 116, 0},
        {160, 200, 0, 61, 0},
    };
    // The bands join without a gap from 1 to 200. Trying both ends of each catches a limit that is
    // off by one on either side.
    for (const Band& b : bands) {
        for (int level : {b.from, b.to}) {
            SCOPED_TRACE(level);
            // For a growing band the amount starts at 1: level 140 gives 1 and level 149 gives 149
            // - 140 + 1 = 10.
            const int amount = b.amount > 0 ? b.amount : level - b.from + 1;
            EXPECT_EQ(HeroDeadPanel::PresentFor(level, 50), (Present{b.kind, b.row, amount}));
            // Below 10 of the draw of 0 to 100: five times the present.
            EXPECT_EQ(HeroDeadPanel::PresentFor(level, 9.99f), (Present{b.kind, b.row, 5 * amount}));
            // The limit itself is already outside the fivefold range.
            EXPECT_EQ(HeroDeadPanel::PresentFor(level, 10.0f), (Present{b.kind, b.row, amount}));
        }
    }
    EXPECT_EQ(HeroDeadPanel::PresentFor(1, 0), (Present{0, 50, 5}));
    // The last level of the last band: 200 - 160 + 1 = 41. A draw of 100, the top of the range,
    // leaves it as it is.
    EXPECT_EQ(HeroDeadPanel::PresentFor(200, 100), (Present{0, 61, 41}));
    // Above the cap: the previous kind and row, one of it.
    EXPECT_EQ(HeroDeadPanel::PresentFor(201, 50, {99, 6, 7}), (Present{99, 6, 1}));
}

// The fivefold present on either side of its seeded draw: a draw in [0, 100] below 10.
TEST(Death, TheFivefoldPresentOnEitherSideOfTheDraw) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 50);
    HeroDeadPanel& dead = *w.hub->heroDeadPanel;
    const int level = Hero::Instance() ? Hero::Instance()->level : 1;
    // Worked out from the hero's own level with a draw well clear of the limit, so the test holds
    // whatever level the world gives him.
    const int plain = HeroDeadPanel::PresentFor(level, 50).amount;
    const struct {
        bool below;
        int amount;
    } cases[] = {{true, 5 * plain}, {false, plain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below ? "just below 10" : "just above 10");
        // Searches for a seed whose first draw from 0 to 100 falls close to 10 on the wanted side.
        // This works as long as DecidePresent makes the same kind of draw first; another draw put
        // before it would break the match.
        const uint64_t seed = seeded::SeedWhere([&c] {
            const float d = engine::Random::Range(0.0f, 100.0f);
            return c.below ? seeded::JustBelow(d, 10.0f, 0.0f, 100.0f) : seeded::JustAbove(d, 10.0f, 0.0f, 100.0f);
        });
        ASSERT_NE(seed, 0u);
        // Has to come right before the call under test, since any draw in between would use up the
        // one the seed was chosen for.
        seeded::Reseed(seed);
        dead.DecidePresent();
        EXPECT_EQ(dead.presentAmount, c.amount);
        ASSERT_TRUE(dead.gekiatuBG);
        EXPECT_EQ(dead.gekiatuBG->activeSelf(), c.below);
    }
}

TEST(Death, ReviveSpendsOneCrystalPaidWhenNoFreeOnesAndNoneOpensTheShopHook) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 50);
    CommonSaveData& common = SaveModel::Instance()->commonSaveData;
    HeroDeadPanel& dead = *w.hub->heroDeadPanel;
    int shop = 0;
    // Stands in for the shop and counts how often it is asked for. It refers to a local variable
    // and is stored in a static, so it must be cleared before the test ends.
    HeroDeadPanel::openCrystalShop = [&shop] { ++shop; };
    dead.PanelInit();
    EXPECT_TRUE(w.slot().isDeading);
    // The account has no crystals yet: the shop is asked for, and the panel stays open so the
    // player can come back and try again.
    dead.Revival();
    EXPECT_EQ(shop, 1);
    EXPECT_TRUE(dead.isOpen());
    HeroDeadPanel::openCrystalShop = nullptr;
    dead.Revival();
    EXPECT_TRUE(w.hub->cautionPanel->gameObject()->activeSelf()) << "without a shop: the caution";
    w.hub->cautionPanel->SelfClose();
    // The back key does nothing on the panel.
    AndroidBackKey::Instance()->closeActionList.back()();
    EXPECT_TRUE(dead.isOpen());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    // With no free crystal to take, the single paid one has to cover the revive.
    common.crystal = 1;
    common.freeCrystal = 0;
    const int deaths = w.slot().heroDeadCount;
    dead.Revival();
    EXPECT_EQ(common.crystal, 0);
    EXPECT_FALSE(dead.isOpen());
    EXPECT_FALSE(w.slot().isDeading);
    EXPECT_EQ(w.slot().heroDeadCount, deaths) << "a revive is not a death";
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(w.status().GetCurrentHp(), w.status().maxHp);
}

TEST(Death, AcceptingGivesThePresentTheCountAndTheWayHome) {
    TravelWorld w;
    w.EmptyField(40, 100, 20, 50);
    w.sm().currentMap->mapNumber = 30;
    w.slot().currentMapNumber = 30;
    // Experience and base status are moved off their starting values so that the reset after a
    // death can be told from never having changed.
    w.slot().totalExp = 5000;
    w.slot().heroData.kisoStatusList.fill(7);
    ASSERT_TRUE(MapSaveModel::WriteMapFile(MapSaveData{}, 30));
    HeroDeadPanel& dead = *w.hub->heroDeadPanel;
    dead.PanelInit();
    EXPECT_FALSE(SaveModel::Store().FileExists(MapSaveModel::MapFileName(30))) << "deleted at once";
    // The present is drawn when the panel opens, so it can be read now, and it is copied before
    // accepting starts to close things down.
    const int kind = dead.presentSyurui, row = dead.presentNum, amount = dead.presentAmount;
    // The check below counts materials, so it makes sense for this kind of present alone. Another
    // starting level could bring a different kind, and the test should then stop here.
    ASSERT_EQ(kind, HeroDeadPanel::SOZAI);
    const int before = w.slot().GetSozaiData(row).haveAmount;
    // Everything the death changes in the slot is settled in this call, before the trip home has
    // run a single frame.
    dead.OnLongPressComplete();
    dead.OnLongPressComplete();  // once only
    EXPECT_EQ(w.slot().heroDeadCount, 1);
    EXPECT_EQ(w.slot().GetSozaiData(row).haveAmount, before + amount);
    EXPECT_EQ(w.slot().totalExp, 0);
    EXPECT_EQ(w.slot().heroData.kisoStatusList[0], 1);
    EXPECT_FALSE(w.slot().isDeading);
    w.RunTrip();
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map0"}));
    EXPECT_EQ(w.slot().currentMapNumber, 0);
    EXPECT_FALSE(dead.isOpen());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

TEST(TripTable, HoldsTheTripsOfTravel) {
    for (const std::string& name : {TripTable::GATE, TripTable::STAIRS, TripTable::ARROW, TripTable::DEATH,
                                    TripTable::WARP_POINT, TripTable::BACK_TO_SURFACE}) {
        EXPECT_NE(TripTable::Find(name), nullptr) << name;
    }
    // An unknown name gives null and not some default trip, so callers have to be ready for it.
    EXPECT_EQ(TripTable::Find("nowhere"), nullptr);
}
