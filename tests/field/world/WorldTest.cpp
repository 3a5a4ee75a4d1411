// The elf, the vault portal and the under-map entrance, the time-attack point, the course
// list, the course's timer, goal and result, and the minimap.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save/DrillSaveData.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/util/FloatForString.h"
#include "field/travel/HeroDeadPanel.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "field/world/DragRawImage.h"
#include "field/world/ElfPanel.h"
#include "field/world/ElfPoint.h"
#include "field/world/KinkoPoint.h"
#include "field/world/MiniMapPanel.h"
#include "field/world/RaceMapGoal.h"
#include "field/world/RaceResultPanel.h"
#include "field/world/RaceRules.h"
#include "field/world/TimeAtkContent.h"
#include "field/world/TimeAtkPanel.h"
#include "field/world/TimeAtkPoint.h"
#include "field/world/TimerPanel.h"
#include "field/world/UnderMapContent.h"
#include "field/world/UnderMapPanel.h"
#include "field/world/UnderMapPoint.h"
#include "tests/field/world/WorldWorld.h"

using namespace game;
using worldtest::WorldWorld;

namespace {

// The reference is tested before it is followed, so an empty one reads as hidden.
bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
// Both conditions are needed: the text alone could be left from an earlier caution whose panel is
// already closed. The expected text is looked up by the same key, so the tests do not repeat the
// wording shown to the player.
bool CautionShows(WorldWorld& w, const std::string& key) {
    CautionPanel* c = w.hub->cautionPanel.Get();
    return c && c->gameObject()->activeSelf() && c->cautionText.value == LocalizationManager::CautionText(key);
}

}  // namespace

TEST(WorldData, CoursesPairWithTheirGoalsAndTheListsMatchTheWorld) {
    WorldWorld w;
    const WorldSceneData& d = WorldSceneData::Get();
    // Asserted rather than expected, since the rows below are checked by their position in the
    // list.
    ASSERT_EQ(d.timeAtkContents.size(), 6u);
    for (size_t i = 0; i < d.timeAtkContents.size(); ++i) {
        const TimeAtkRow& r = d.timeAtkContents[i];
        EXPECT_TRUE(r.valid) << i;
        // Three numbers move in step: row 0 selects map 100 and keeps record 1, row 5 selects map
        // 105 and keeps record 6. Inserting a row in the middle shifts both the map and the save
        // record of the rows after it.
        EXPECT_EQ(r.selectMapNum, 100 + static_cast<int>(i));
        EXPECT_GT(r.value, 0);
        // The goal of the row's map keeps its record under the row's index + 1.
        const RaceGoalRow* g = d.GoalOf(r.selectMapNum);
        ASSERT_NE(g, nullptr) << r.selectMapNum;
        EXPECT_EQ(g->raceStageLevel, static_cast<int>(i) + 1);
        EXPECT_GT(g->speedClearTime, 0.0f);
        EXPECT_GT(g->clearPresent.amount, 0);
        EXPECT_GT(g->speedClearPresent.amount, 0);
    }
    // The under-maps 50 to 59, then the two last elf maps (206 and 207) at ranks 10 and 11:
    // the elf has no button that opens at those ranks.
    ASSERT_EQ(d.underMapContents.size(), 12u);
    // Counts the rows tied to one drill. A drillNum of -1 means that any drill may enter, and each
    // other value adds 1 through the bool.
    int bound = 0;
    for (size_t j = 0; j < d.underMapContents.size(); ++j) {
        const UnderMapRow& r = d.underMapContents[j];
        EXPECT_TRUE(r.valid);
        EXPECT_EQ(r.mapNum, j < 10 ? 50 + static_cast<int>(j) : 196 + static_cast<int>(j));
        // Integer division opens the first ten rows in pairs: rows 0 and 1 at rank 6, rows 2 and 3
        // at rank 7, up to rows 8 and 9 at rank 10. The map formula jumps after them: row 9 is map
        // 59, row 10 is 196 + 10 = 206.
        EXPECT_EQ(r.rank, j < 10 ? 6 + static_cast<int>(j) / 2 : static_cast<int>(j));
        bound += r.drillNum != -1;
    }
    EXPECT_EQ(bound, 2);
    ASSERT_EQ(d.elfButtons.size(), 6u);
    const char* buttons[] = {"", "kakushiButton", "kakushiButton2", "kakushiButton3", "kakushiButton4", "kakushiButton5"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(d.elfButtons[i].mapNum, 200 + static_cast<int>(i));
        EXPECT_EQ(d.elfButtons[i].button, buttons[i]);
    }
    // Validate fills a shorter list up to this same length, as the next test shows, so the game's
    // own table has to bring all eight itself or black would stand in.
    EXPECT_EQ(d.miniMapColorList.size(), 8u);
    EXPECT_LT(d.sliderMin, d.sliderMax);
}

TEST(WorldData, RowsIndexingPastATableAreHiddenAndMissingColoursAreBlack) {
    WorldSceneData d = WorldSceneData::FromJsonText(R"({
      "underMapContents": [{"mapNum": 50, "drillNum": -1}, {"mapNum": 51, "drillNum": 102}, {"mapNum": 52, "drillNum": -2}],
      "timeAtkContents": [{"selectMapNum": 100, "value": 10}, {"selectMapNum": 7, "value": 10}],
      "raceGoals": [{"mapNumber": 100, "raceStageLevel": 2, "clearPresent": {"syurui": 0, "presentNum": 5, "amount": 1},
                     "speedClearPresent": {"syurui": 1, "presentNum": 99, "amount": 1}},
                    {"mapNumber": 101, "raceStageLevel": 3}, {"mapNumber": 102, "raceStageLevel": 0}],
      "miniMapColorList": [[1, 2, 3, 255], [4, 5, 6, 300]]
    })",
                                                    "test");
    // The limits are table sizes, so an index equal to a size is already outside: drillNum 102
    // meets a limit of 102 and its row is dropped. -1 passes as "no drill", but -2 is neither that
    // nor an index. The presentNum 99 lies under 102 and 200, so it is the limit of 20 that
    // rejects it.
    d.Validate(102, 200, 20);
    EXPECT_TRUE(d.underMapContents[0].valid);
    EXPECT_FALSE(d.underMapContents[1].valid);
    EXPECT_FALSE(d.underMapContents[2].valid);
    EXPECT_TRUE(d.timeAtkContents[0].valid);
    // No goal row names map 7, while map 100 of the row before has one.
    EXPECT_FALSE(d.timeAtkContents[1].valid);
    // A goal's level must lie between 1 and the number of course rows, here 2. Level 2 is accepted
    // although the second course row was itself rejected, so the count is of rows present, not of
    // valid ones. Levels 3 and 0 make GoalOf return null.
    ASSERT_NE(d.GoalOf(100), nullptr);
    EXPECT_EQ(d.GoalOf(100)->clearPresent.amount, 1);
    // A present with a bad index loses its amount and nothing else: the goal can still be found
    // and its first-clear present is kept.
    EXPECT_EQ(d.GoalOf(100)->speedClearPresent.amount, 0) << "no item row 99: nothing given";
    EXPECT_EQ(d.GoalOf(101), nullptr) << "level 3 of two course rows";
    EXPECT_EQ(d.GoalOf(102), nullptr);
    ASSERT_EQ(d.miniMapColorList.size(), 8u);
    EXPECT_EQ(d.miniMapColorList[0], (Rgba8{1, 2, 3, 255}));
    // Entry 1 was given with a component of 300, which does not fit a byte. The whole colour is
    // replaced, not clamped, so its 4, 5, 6 are gone too. Entries 2 to 7 were never given and are
    // filled with the same opaque black.
    for (size_t i = 1; i < 8; ++i) EXPECT_EQ(d.miniMapColorList[i], (Rgba8{0, 0, 0, 255})) << i;
}

TEST(RaceRules, RewardsBestTimeAndRaceLevel) {
    struct Case {
        const char* what;
        TimeAtkSaveData before;
        int raceLevel;
        int course;
        float t;
        RaceFinish::Reward reward;
        float best;
        bool fastAfter;
        bool upload;
        int raceLevelAfter;
    };
    using R = RaceFinish::Reward;
    // The braces hold playCount, bestTime and isFastClear, and the fast time is 60 throughout. A
    // first finish gives the first-clear reward even at 50 seconds and leaves the fast flag unset,
    // so a later 55 can still earn the fast reward. The comparison is strict: exactly 60 earns
    // nothing. The race level rises to the course number only together with a new best, so 80
    // against 90 on course 6 lifts 5 to 6, while 75 against 70 leaves it at 5.
    const Case cases[] = {
        {"first finish under the fast time", {0, 0.0f, false}, 0, 1, 50.0f, R::FirstClear, 50.0f, false, true, 1},
        {"second, under the fast time, slower", {1, 50.0f, false}, 1, 1, 55.0f, R::FastClear, 50.0f, true, false, 1},
        {"exactly the fast time", {1, 70.0f, false}, 1, 1, 60.0f, R::None, 60.0f, false, true, 1},
        {"fast clear already given", {2, 50.0f, true}, 1, 1, 40.0f, R::None, 40.0f, true, true, 1},
        {"a best below the race level", {1, 90.0f, true}, 5, 3, 80.0f, R::None, 80.0f, true, true, 5},
        {"the first course after the last one", {0, 0.0f, false}, 6, 1, 70.0f, R::FirstClear, 70.0f, false, true, 6},
        {"a best at the race level", {1, 90.0f, true}, 5, 5, 80.0f, R::None, 80.0f, true, true, 5},
        {"a best above the race level", {1, 90.0f, true}, 5, 6, 80.0f, R::None, 80.0f, true, true, 6},
        {"no best, no upload", {1, 70.0f, true}, 5, 6, 75.0f, R::None, 70.0f, true, false, 5},
        {"equal to the best: no new best, no upload", {1, 70.0f, true}, 5, 6, 70.0f, R::None, 70.0f, true, false, 5},
    };
    for (const Case& c : cases) {
        // Finish changes the record and the level in place, so each case works on copies and the
        // originals stay available for the comparisons below.
        TimeAtkSaveData rec = c.before;
        int level = c.raceLevel;
        RaceFinish f = RaceRules::Finish(rec, level, c.course, 60.0f, c.t);
        EXPECT_EQ(f.reward, c.reward) << c.what;
        EXPECT_FLOAT_EQ(rec.bestTime, c.best) << c.what;
        EXPECT_EQ(rec.isFastClear, c.fastAfter) << c.what;
        EXPECT_EQ(f.upload, c.upload) << c.what;
        EXPECT_EQ(level, c.raceLevelAfter) << c.what;
        // The play count goes up on each finish, also on one that brings neither a reward nor a
        // best time.
        EXPECT_EQ(rec.playCount, c.before.playCount + 1) << c.what;
        // hadPrevious describes the record as it was before this finish. Taken after the count is
        // raised it would be true even for a first clear.
        EXPECT_EQ(f.hadPrevious, c.before.playCount != 0) << c.what;
    }
}

TEST(Points, PlaceThemselvesOnTheHomeCaveAndActOncePerApproach) {
    struct Case {
        const char* prefab;
        engine::Vector2 at;
        engine::Vector2 hero;
        bool acts;
    };
    // The hero stands one row below the points on the cave floor, so mostly the sideways distance
    // varies: the elf at 90.5 reacts to 90 and 91 but not to 89, the time-attack point at 95 to 94
    // and 96 but not to 93.
    const Case cases[] = {
        {ElfPoint::TEMPLATE, {90.5f, 514.4f}, {90, 513}, true},
        {ElfPoint::TEMPLATE, {90.5f, 514.4f}, {91, 513}, true},
        {ElfPoint::TEMPLATE, {90.5f, 514.4f}, {89, 513}, false},
        {TimeAtkPoint::TEMPLATE, {95, 514}, {94, 513}, true},
        {TimeAtkPoint::TEMPLATE, {95, 514}, {96, 513}, true},
        {TimeAtkPoint::TEMPLATE, {95, 514}, {93, 513}, false},
        {KinkoPoint::TEMPLATE, {106, 514}, {106, 513}, true},
        // Measured from (100, 0): 1.2 opens, 1.25 and (1, 1) do not.
        {UnderMapPoint::TEMPLATE, {100.5f, 0}, {101.2f, 0}, true},
        {UnderMapPoint::TEMPLATE, {100.5f, 0}, {101.25f, 0}, false},
        {UnderMapPoint::TEMPLATE, {100.5f, 0}, {101, 1}, false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, as the latch and any panel opened by one approach would
        // otherwise carry over into the next.
        WorldWorld w;
        // Rank 6 and one gate trip are what the portal and the time-attack point need in order to
        // exist at all; without them those two would be gone before their distance could be
        // tested.
        w.slot().storyRank = 6;
        w.slot().useGateAmount = 1;
        w.HomeField(100, 513);
        FieldPoint* p = w.Place<FieldPoint>(c.prefab);
        ASSERT_NE(p, nullptr) << c.prefab;
        w.move().SetHeroPos(c.hero.x, c.hero.y);
        w.game.RunFrames(2);
        // The points are placed without coordinates, so these positions come from the points
        // themselves.
        EXPECT_FLOAT_EQ(p->transform().position().x, c.at.x) << c.prefab;
        EXPECT_FLOAT_EQ(p->transform().position().y, c.at.y) << c.prefab;
        EXPECT_EQ(p->isHit, c.acts) << c.prefab << " hero " << c.hero.x << "," << c.hero.y;
    }
}

TEST(Points, TheLatchHoldsWhileNearIsKeptWhileDeadAndClearsOnLeaving) {
    WorldWorld w;
    w.slot().useGateAmount = 1;
    w.HomeField(94, 513);
    w.Place<TimeAtkPoint>(TimeAtkPoint::TEMPLATE);
    w.game.RunFrames(2);
    TimeAtkPanel& list = *w.hub->timeAtkPanel;
    ASSERT_TRUE(list.isOpen());
    // Closing the list does not release the latch. If it did, the list would reopen at once in
    // front of a hero who has not moved, and could not be dismissed.
    list.SelfClose();
    w.game.RunFrames(5);
    EXPECT_FALSE(list.isOpen()) << "still near: not again";
    // The hero goes to 60 and returns to 95, but the frames spent away all pass at zero hit
    // points. He is revived and moved back before the next frame runs, so the point never sees a
    // living hero at a distance and keeps its latch.
    w.status().SetCurrentHP(0);
    w.move().SetHeroPos(60, 513);
    w.game.RunFrames(2);
    w.status().SetHpInit();
    w.move().SetHeroPos(95, 513);
    w.game.RunFrames(2);
    EXPECT_FALSE(list.isOpen()) << "the latch was kept while the hero was dead";
    // The same walk with the hero alive: the frames at 60 clear the latch, and coming back counts
    // as a new approach.
    w.move().SetHeroPos(60, 513);
    w.game.RunFrames(2);
    w.move().SetHeroPos(95, 513);
    w.game.RunFrames(2);
    EXPECT_TRUE(list.isOpen());
}

TEST(Points, ThePortalNeedsRankSixAndTheTimeAttackPointAGateTrip) {
    struct Case {
        const char* prefab;
        int rank;
        int gateUses;
        bool exists;
    };
    // Each point is given the other one's condition as well, to show that it does not help: a gate
    // trip does not bring the portal at rank 5, and rank 12 does not bring the time-attack point
    // without a trip.
    const Case cases[] = {
        {KinkoPoint::TEMPLATE, 5, 1, false},
        {KinkoPoint::TEMPLATE, 6, 0, true},
        {TimeAtkPoint::TEMPLATE, 12, 0, false},
        {TimeAtkPoint::TEMPLATE, 0, 1, true},
    };
    for (const Case& c : cases) {
        WorldWorld w;
        w.slot().storyRank = c.rank;
        w.slot().useGateAmount = c.gateUses;
        w.HomeField(100, 513);
        // Kept in a Ref because the point may be destroyed during the frames that follow. The Ref
        // then tests false, where a plain pointer would dangle.
        engine::Ref<FieldPoint> p(w.Place<FieldPoint>(c.prefab));
        w.game.RunFrames(2);
        EXPECT_EQ(static_cast<bool>(p), c.exists) << c.prefab << " rank " << c.rank;
    }
}

TEST(Elf, TalksThenOpensTheWarpsTheProgressShows) {
    struct Case {
        int rank;
        bool core;
        int guardian206;
        bool b1, b2, b3, b4;
    };
    // Rank 7 shows the second hidden button and rank 8 adds the third. The first follows the giant
    // core and the fourth the destroyed guardian, both tried at rank 6, where the rank-bound
    // buttons are still hidden and each cause shows up alone.
    const Case cases[] = {
        {7, false, 0, false, true, false, false},
        {8, false, 0, false, true, true, false},
        {6, true, 0, true, false, false, false},
        {6, false, 1, false, false, false, true},
    };
    for (const Case& c : cases) {
        WorldWorld w;
        w.slot().storyRank = c.rank;
        if (c.core) w.slot().GetSozaiData(ElfPanel::GIANT_CORE).AddAmount(1);
        w.slot().GetStoneData(ElfPanel::GUARDIAN_4).destroyAmount = c.guardian206;
        w.HomeField(90, 513);
        w.Place<ElfPoint>(ElfPoint::TEMPLATE);
        w.game.RunFrames(2);
        TextWindowPanel& talk = *w.hub->textWindowPanel;
        ASSERT_TRUE(talk.gameObject()->activeSelf());
        ElfPanel& elf = *w.hub->elfPanel;
        EXPECT_FALSE(elf.isOpen()) << "not before the talk closes";
        // Closing the talk is what opens the elf's panel, so the button has to be pressed and
        // frames run before the panel can be checked.
        talk.PressBoxButton();
        w.game.RunFrames(2);
        ASSERT_TRUE(elf.isOpen());
        EXPECT_EQ(Shown(elf.kakushiButton), c.b1) << c.rank;
        EXPECT_EQ(Shown(elf.kakushiButton2), c.b2) << c.rank;
        EXPECT_EQ(Shown(elf.kakushiButton3), c.b3) << c.rank;
        EXPECT_EQ(Shown(elf.kakushiButton4), c.b4) << c.rank;
        EXPECT_FALSE(Shown(elf.kakushiButton5));
        // The shown buttons stand one under another from the top, with no gap where a
        // hidden one is.
        int shown = 0;
        for (const auto& ref : elf.buttons) {
            engine::GameObject* g = ref.Get();
            ASSERT_NE(g, nullptr);
            // Hidden buttons are skipped without raising the count, since a place in the column
            // goes by the buttons shown before it and not by the index in the list. At rank 7 two
            // buttons show, the second at firstButtonY - buttonStep however many hidden ones lie
            // between them.
            if (!g->activeSelf()) continue;
            EXPECT_FLOAT_EQ(g->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                            elf.firstButtonY - elf.buttonStep * static_cast<float>(shown))
                << g->name() << " at rank " << c.rank;
            ++shown;
        }
        EXPECT_EQ(shown, 1 + c.b1 + c.b2 + c.b3 + c.b4) << "Elf Garden and the buttons the progress shows, rank " << c.rank;
    }
}

TEST(Elf, AWarpSavesThenTravels) {
    WorldWorld w;
    w.HomeField(90, 513);
    ElfPanel& elf = *w.hub->elfPanel;
    // Opened directly, without the elf's talk, as only the warp itself is of interest here.
    elf.PanelInit();
    elf.PressMyButton(201);
    // Pressed while the first trip is still under way. It must change nothing: a second trip would
    // add Map202 to the recorded loads or leave 202 in the save slot.
    elf.PressMyButton(202);  // one trip at a time
    // RunTrip returns -1 when the limit passes without an end, so this lower bound also fails for
    // a trip that hangs.
    EXPECT_GT(w.RunTrip(), 50);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map201"}));
    EXPECT_EQ(w.slot().currentMapNumber, 201);
    EXPECT_FALSE(elf.isOpen());
}

TEST(UnderMap, RowsShowFromTheirRankAndADrillBoundRowRefusesAnotherDrill) {
    WorldWorld w;
    w.HomeField(100, 0);
    w.slot().storyRank = 6;
    UnderMapPanel& list = *w.hub->underMapPanel;
    list.PanelInit();
    ASSERT_EQ(list.contentList.size(), 12u);
    EXPECT_TRUE(list.contentList[0]->gameObject()->activeSelf()) << "rank 6 at 6";
    EXPECT_TRUE(list.contentList[1]->gameObject()->activeSelf());
    EXPECT_FALSE(list.contentList[2]->gameObject()->activeSelf()) << "rank 7 at 6";
    list.SelfClose();
    // Rank 12 is above the highest row rank of 11, so no row is held back by rank. The panel has
    // to be opened again, because the rows are shown or hidden in PanelInit.
    w.slot().storyRank = 12;
    list.PanelInit();
    UnderMapContent* bound = nullptr;
    // Two rows are bound to a drill, and the loop keeps the later one.
    for (auto& c : list.contentList) {
        if (c->drillNum != -1) bound = c.Get();
    }
    ASSERT_NE(bound, nullptr);
    // Another drill in a slot: refused.
    auto& drills = w.slot().drillSaveList;
    drills.push_back(DrillSaveData(0));
    // The equipped list refers to drills by this unique id, with 0 for an empty slot. Without a
    // matching id the slot would name a drill that is not in the save.
    drills.back().uniqueId = 41;
    w.slot().heroData.activeDrillUniqueIdList = {41, 0, 0};
    bound->PressMyButton();
    EXPECT_TRUE(CautionShows(w, "指定以外のドリル"));
    EXPECT_FALSE(w.tripRunning());
    w.hub->cautionPanel->SelfClose();
    // No drill equipped at all: entered.
    w.slot().heroData.activeDrillUniqueIdList = {0, 0, 0};
    // The rule is against a wrong drill, not against a missing one, so the same row that refused
    // before now starts the trip.
    bound->PressMyButton();
    EXPECT_GT(w.RunTrip(), 0);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map" + std::to_string(bound->mapNum)}));
    EXPECT_FALSE(list.isOpen());
}

TEST(CourseList, LaterRowsFollowTheRankAndEntryNeedsTheGold) {
    WorldWorld w;
    w.HomeField(94, 513);
    TimeAtkPanel& list = *w.hub->timeAtkPanel;
    struct Case {
        int rank;
        bool row3, row4, row5;
    };
    // Rows 3, 4 and 5 open at ranks 9, 10 and 11. Rank 8 comes after 9 on purpose: row 3 must be
    // hidden again, which would fail if opening the panel only ever switched rows on.
    for (Case c : {Case{0, false, false, false}, Case{9, true, false, false}, Case{8, false, false, false},
                   Case{10, true, true, false}, Case{11, true, true, true}}) {
        w.slot().storyRank = c.rank;
        list.PanelInit();
        for (int row = 0; row < 3; ++row) EXPECT_TRUE(list.timeAtkContents[static_cast<size_t>(row)]->gameObject()->activeSelf());
        EXPECT_EQ(list.timeAtkContents[3]->gameObject()->activeSelf(), c.row3) << c.rank;
        EXPECT_EQ(list.timeAtkContents[4]->gameObject()->activeSelf(), c.row4) << c.rank;
        EXPECT_EQ(list.timeAtkContents[5]->gameObject()->activeSelf(), c.row5) << c.rank;
        list.SelfClose();
    }
    // Save numbers start at 1 while the list starts at 0, so record 2 appears in row 1. Its 83.5
    // seconds read as one minute and 23.5 seconds.
    w.slot().GetTimeAtkData(2) = TimeAtkSaveData{3, 83.5f, true};
    list.PanelInit();
    TimeAtkContent& second = *list.timeAtkContents[1];
    EXPECT_EQ(second.saveNumber, 2);
    EXPECT_EQ(second.bestTimeText.value, "00:01:23.500");
    EXPECT_EQ(second.playCountText.value, LocalizationManager::CautionText("クリア回数") + ":3");
    EXPECT_FALSE(second.presentBG.value);
    EXPECT_EQ(list.timeAtkContents[0]->bestTimeText.value, "---");
    // A course never finished shows a dash for its time but still has its present marked. The
    // second row, whose fast clear is already taken, does not.
    EXPECT_TRUE(list.timeAtkContents[0]->presentBG.value);
    TimeAtkContent& first = *list.timeAtkContents[0];
    // One gold short of the price. The refusal must come before any gold is taken, so the purse is
    // compared afterwards as well.
    w.slot().gold = first.value - 1;
    first.PressMyButton();
    EXPECT_TRUE(CautionShows(w, "お金不足"));
    EXPECT_EQ(w.slot().gold, first.value - 1);
    EXPECT_FALSE(w.tripRunning());
    w.hub->cautionPanel->SelfClose();
    w.slot().gold = first.value + 5;
    first.PressMyButton();
    // The price is taken at the press, before a single frame of the trip has run.
    EXPECT_EQ(w.slot().gold, 5);
    EXPECT_GT(w.RunTrip(), 50);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map100"}));
    EXPECT_EQ(w.slot().currentMapNumber, 100);
    EXPECT_FALSE(list.isOpen());
}

namespace {

// A course field (map 100, 41 wide) with its goal placed; the goal's timer runs.
RaceMapGoal* EnterCourse(WorldWorld& w, int map = 100, int width = 41) {
    // The hero starts in the middle column near row 122, far above the goal at height 0, so the
    // goal is not reached by accident while a test runs.
    w.EmptyField(width, 120, width / 2, 122);
    // Set before the goal is placed, because the goal works out its course level from the map
    // number and its position from the map's width.
    w.sm().currentMap->mapNumber = map;
    w.sm().currentMap->mapSize.x = width;
    return w.Place<RaceMapGoal>(RaceMapGoal::TEMPLATE);
}

}  // namespace

TEST(Course, TheGoalStandsAtTheBottomMiddleAndTheTimerCountsUnlessAPanelIsOpen) {
    // For these odd widths the middle is (width + 1) / 2: 41 gives 21 and 101 gives 51. The level
    // is the map number less 99, so map 104 is course 5.
    for (auto [map, width, x] : {std::tuple{100, 41, 21.0f}, std::tuple{104, 101, 51.0f}}) {
        WorldWorld w;
        RaceMapGoal* goal = EnterCourse(w, map, width);
        w.game.RunFrames(1);
        EXPECT_FLOAT_EQ(goal->transform().position().x, x);
        EXPECT_FLOAT_EQ(goal->transform().position().y, 0.0f);
        EXPECT_EQ(goal->raceStageLevel, map - 99);
    }
    WorldWorld w;
    w.sm().isStoneInited = false;  // the field is still being made
    RaceMapGoal* goal = EnterCourse(w);
    // Cleared a second time because EnterCourse lays out a field in between, and the frames below
    // have to run with the flag off.
    w.sm().isStoneInited = false;
    w.hub->warpMortionPanel->PanelInit();
    // 61 frames are one second and one frame. The tolerance of a single frame leaves open whether
    // the timer already counts in the frame that creates it.
    w.game.RunFrames(61);
    TimerPanel* timer = goal->timePanel.Get();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->gameObject()->transform().parent()->gameObject(), w.hub->noneFrontParentObject.Get());
    EXPECT_NEAR(timer->timer, 1.0f, 1.0f / 60 + 1e-4f) << "counting from the first frame, veil up";
    w.sm().isStoneInited = true;
    // Once the field is ready, an open panel stops the clock. The 30 frames under it add nothing,
    // and the 30 after it closes add half a second to the same value, so the pause neither resets
    // the time nor catches it up.
    w.hub->elfPanel->PanelInit();
    const float paused = timer->timer;
    w.game.RunFrames(30);
    EXPECT_FLOAT_EQ(timer->timer, paused) << "standing under a panel";
    w.hub->elfPanel->SelfClose();
    w.game.RunFrames(30);
    EXPECT_NEAR(timer->timer, paused + 0.5f, 1e-3f);
    EXPECT_EQ(timer->timerText.value, FloatForString::ChangeFloatForMillString(timer->timer));
}

TEST(Course, TheResultGivesTheFirstClearSavesAndClosesHomeOnce) {
    WorldWorld w;
    RaceMapGoal* goal = EnterCourse(w);
    w.game.RunFrames(1);
    TimerPanel* timer = goal->timePanel.Get();
    ASSERT_NE(timer, nullptr);
    timer->timer = 50.0f;
    // Read before the goal is hit, so that the check below measures what the finish adds and does
    // not depend on what the slot starts with.
    const int before = w.slot().GetSozaiData(goal->clearPresent.presentNum).haveAmount;
    goal->HitHero();
    goal->HitHero();  // once
    w.game.RunFrames(1);
    auto results = w.game.world().FindObjectsOfType<RaceResultPanel>();
    ASSERT_EQ(results.size(), 1u);
    RaceResultPanel& r = *results[0];
    EXPECT_EQ(r.finish.reward, RaceFinish::Reward::FirstClear);
    EXPECT_EQ(r.resultTimeText.value, FloatForString::ChangeFloatForMillString(50.0f));
    // The panel shows the best time from before this finish. The record already holds 50 seconds,
    // but there was no earlier time to display.
    EXPECT_EQ(r.bestTimeText.value, "---");
    EXPECT_TRUE(r.presentBG.value);
    EXPECT_EQ(w.slot().GetSozaiData(goal->clearPresent.presentNum).haveAmount, before + goal->clearPresent.amount);
    const TimeAtkSaveData& rec = w.slot().GetTimeAtkData(1);
    EXPECT_EQ(rec.playCount, 1);
    EXPECT_FLOAT_EQ(rec.bestTime, 50.0f);
    EXPECT_EQ(w.slot().raceStageLevel, 1);
    EXPECT_FALSE(static_cast<bool>(goal->timePanel)) << "the timer goes with the finish";
    // The close button, then the back key: one trip home.
    w.status().SetCurrentHP(3);
    r.SelfClose();
    r.SelfClose();
    EXPECT_GT(w.RunTrip(), 50);
    EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map0"}));
    EXPECT_EQ(w.slot().currentMapNumber, 0);
    EXPECT_TRUE(w.status().isHpMAX());
    w.game.RunFrames(1);
    EXPECT_TRUE(w.game.world().FindObjectsOfType<RaceResultPanel>().empty());
    // The shared flag must be released with the panel. Left set, it would tell the rest of the
    // game that a panel is still open.
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

TEST(Course, StopOrDeathGoesHomeOnceWithFullHitPointsAndRecordsNothing) {
    for (bool death : {false, true}) {
        WorldWorld w;
        RaceMapGoal* goal = EnterCourse(w);
        w.game.RunFrames(1);
        TimerPanel* timer = goal->timePanel.Get();
        ASSERT_NE(timer, nullptr);
        if (death) {
            // The number of blows is capped, so a hero who could not be killed fails the assertion
            // below instead of hanging the test.
            for (int i = 0; i < 50 && !w.status().isDead(); ++i) w.status().AddDamage(1'000'000);
            ASSERT_TRUE(w.status().isDead());
        } else {
            timer->RaceStopButton();
        }
        // A second press in the stop case, a first one after dying in the other. Either way the
        // journey home has already begun and must not begin twice.
        timer->RaceStopButton();
        goal->HitHero();  // the goal reached during the stop's second
        w.game.RunFrames(1);
        EXPECT_TRUE(w.game.world().FindObjectsOfType<RaceResultPanel>().empty());
        // A death on a course leads straight home, without the panel that normally handles a dead
        // hero.
        EXPECT_FALSE(w.hub->heroDeadPanel->isOpen());
        EXPECT_GT(w.RunTrip(), 50);
        EXPECT_EQ(w.loaded, (std::vector<std::string>{"Map0"})) << death;
        EXPECT_TRUE(w.status().isHpMAX());
        EXPECT_EQ(w.slot().GetTimeAtkData(1).playCount, 0);
        w.game.RunFrames(1);
        EXPECT_EQ(TimerPanel::Current(), nullptr);
    }
}

TEST(Course, LeavingTheCourseAnotherWayTakesTheTimerAlong) {
    WorldWorld w;
    RaceMapGoal* goal = EnterCourse(w);
    w.game.RunFrames(1);
    ASSERT_NE(TimerPanel::Current(), nullptr);
    // The timer hangs under the hub's canvas and not under the goal, so it would outlive the
    // course unless the goal's destruction removed it explicitly.
    engine::GameObject::Destroy(goal->gameObject());  // the course scene unloads
    w.game.RunFrames(2);
    EXPECT_EQ(TimerPanel::Current(), nullptr);
}

TEST(MiniMap, DrawsTheCellsAroundTheRoundedHeroCell) {
    WorldWorld w;
    w.EmptyField(100, 46, 3, 4);  // 100 x 50 rows
    // Every cell empty (colour 1); one lit, never shown stone beside the hero (colour 0).
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 50; ++y) w.sm().stoneParents.At(x, y).aliveStatusInt = 2;
    w.sm().stoneParents.At(4, 4) = StoneParent({4, 4}, {4, 4}, 1, 0, false);
    w.sm().stoneParents.At(4, 4).colorCount = 2;
    std::vector<Rgba8> colors;
    // The red value gives away the palette index, 10 + i: a pixel of 10 was drawn with colour 0,
    // 11 with colour 1 and 14 with colour 4.
    for (uint8_t i = 0; i < 8; ++i) colors.push_back(Rgba8{static_cast<uint8_t>(10 + i), 0, 0, 255});
    engine::PixelImage img(MiniMapPanel::SIZE, MiniMapPanel::SIZE);
    MiniMapPanel::Draw(w.sm().stoneParents, {3, 4}, colors, img);
    // The rows are flipped: py 0 reads image row SIZE - 1, so py runs against the image's own row
    // order.
    auto at = [&](int px, int py) { return img.GetPixel(px, MiniMapPanel::SIZE - 1 - py); };
    const engine::Color black = engine::Color::Black();
    int grid = 0;
    for (int py = 0; py < 500; ++py) {
        for (int px = 0; px < 500; ++px) {
            // The hero's cell (3, 4) lands on pixel (250, 250) at one pixel per cell, so cell (x,
            // y) is at (247 + x, 246 + y). The 100 by 50 field therefore covers 247 to 346 and 246
            // to 295, and what lies outside it stays black.
            const bool inside = px >= 247 && px < 347 && py >= 246 && py < 296;
            if (!inside) {
                ASSERT_EQ(at(px, py), black) << px << "," << py;
            } else {
                ++grid;
            }
        }
    }
    EXPECT_EQ(grid, 5000);
    EXPECT_EQ(at(251, 250), engine::Color::FromRGBA32(10, 0, 0)) << "lit, never shown";
    EXPECT_EQ(at(249, 250), engine::Color::FromRGBA32(11, 0, 0)) << "empty";
    EXPECT_EQ(at(250, 250), engine::Color::FromRGBA32(14, 0, 0)) << "the hero";

    struct Round {
        engine::Vector3 hero;
        engine::Vector2Int cell;
    };
    // Halves go to the even neighbour: 10.5 becomes 10 while 11.5 becomes 12. Adding a half and
    // cutting off would give 11 for the first and shift the map by a cell.
    for (Round r : {Round{{10.6f, 20.4f, 0}, {11, 20}}, Round{{10.5f, 11.5f, 0}, {10, 12}}, Round{{3.0f, 4.0f, 0}, {3, 4}}}) {
        EXPECT_EQ(MiniMapPanel::CentreCell(r.hero), r.cell) << r.hero.x << "," << r.hero.y;
    }
}

TEST(MiniMap, DragsByHalfTheMovementWithinItsBoundsAndClosingResetsThePositionNotTheScale) {
    WorldWorld w;
    w.HomeField(100, 513);
    MiniMapPanel& m = *w.hub->miniMapPanel;
    m.PanelInit();
    ASSERT_TRUE(m.isOpen());
    ASSERT_NE(m.picture(), nullptr);
    EXPECT_EQ(m.rawImage->texture(), m.picture());
    DragRawImage& drag = *m.dragImage;
    const engine::Vector3 start = drag.transform().localPosition();
    engine::PointerEventData e;
    e.delta = {300, 0};
    drag.OnDrag(e);
    EXPECT_FLOAT_EQ(drag.transform().localPosition().x, start.x + 150);
    // With the first drag this makes six, or 900 units of movement at half speed. The picture
    // stops at 500, which is a bound on the position itself and not on the distance from the
    // start.
    for (int i = 0; i < 5; ++i) drag.OnDrag(e);
    EXPECT_FLOAT_EQ(drag.transform().localPosition().x, 500);
    // Setting the slider scales the picture at once, with no frame run in between.
    m.sizeSlider->SetValue(2.0f);
    EXPECT_FLOAT_EQ(m.rawImage->transform().localScale().x, 2.0f);
    m.SelfClose();
    EXPECT_EQ(drag.transform().localPosition(), start);
    // Opening again must not put the slider back: its value and the picture's scale stay at 2
    // together, while the position went back on closing.
    m.PanelInit();
    EXPECT_FLOAT_EQ(m.sizeSlider->value(), 2.0f);
    EXPECT_FLOAT_EQ(m.rawImage->transform().localScale().x, 2.0f);
}

TEST(WorldData, ARowFoundBadOnceTheTablesLoadStaysHiddenInTheBuiltLists) {
    WorldWorld w;
    w.HomeField(100, 0);
    // Rank 12 opens each row as far as rank goes, so a hidden one below can only be hidden for
    // being invalid.
    w.slot().storyRank = 12;
    // The hub is built before the tables load; the check comes later.
    WorldSceneData d = worldtest::GameData(*w.rm);
    d.underMapContents[0].valid = false;
    d.timeAtkContents[0].valid = false;
    // The edits above touch only the local copy until it is installed here. The rows already exist
    // by then, so the panels have to look at the valid flag each time they open and not just when
    // they are built.
    WorldSceneData::SetForTests(d);
    w.hub->underMapPanel->PanelInit();
    EXPECT_FALSE(w.hub->underMapPanel->contentList[0]->gameObject()->activeSelf());
    // The neighbouring row stays visible, so one bad row does not take the list down with it.
    EXPECT_TRUE(w.hub->underMapPanel->contentList[1]->gameObject()->activeSelf());
    w.hub->underMapPanel->SelfClose();
    w.hub->timeAtkPanel->PanelInit();
    EXPECT_FALSE(w.hub->timeAtkPanel->timeAtkContents[0]->gameObject()->activeSelf());
    EXPECT_TRUE(w.hub->timeAtkPanel->timeAtkContents[1]->gameObject()->activeSelf());
}
