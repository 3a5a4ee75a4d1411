// The time-attack courses, the elf's warps, the vault portal and the minimap through the
// real game: a rank-8 save that used the gate pays for course 1, digs to its goal, takes
// the first-clear present home; the elf's warp to map 201 and home by the Return Feather; the
// portal to the vault and back by its stairs; the minimap; a restart finds the course's
// record as it was left, and a second run given up by the button records nothing.
#include "core/save/DrillSaveData.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "field/travel/WarpMortionPanel.h"
#include "field/world/RaceMapGoal.h"
#include "field/world/TimerPanel.h"
#include "field/world/WorldSceneData.h"
#include "shop/items/ItemConfirmPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using game::Hero;

constexpr int kGold = 100000;

class WorldScenario : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    void PutHero(float x, float y) {
        Hero::Instance()->heroMoveManager->SetHeroPos(x, y);
        app->game().RunFrames(3);
    }
    bool VeilDown() { return !game::CommonCanvas::Instance()->warpMortionPanel->isUp(); }
    void Arrive(int map) {
        ASSERT_TRUE(RunUntil([map] { return InMap(map); }, 20)) << map;
        ASSERT_TRUE(RunUntil([this] { return VeilDown(); }, 3));
        Run(0.5);
    }
    // Walks (as a jump does) onto the time-attack point's reach and enters course 1.
    void EnterCourseOne() {
        PutHero(94, 513);
        ASSERT_TRUE(Shown("TimeAtkPanel"));
        ASSERT_TRUE(Press("TimeAtkButton0"));
        Arrive(100);
        PutHero(20, 122);
    }
    void WalkHomeByStairs() {
        engine::GameObject* stairs = Any("BackHomeKaidan");
        ASSERT_NE(stairs, nullptr);
        const engine::Vector3 p = stairs->transform().position();
        PutHero(p.x, p.y);
        ASSERT_TRUE(RunUntil([] { return Shown("BackHomeKaidanPanel"); }, 1));
        ASSERT_TRUE(Press("BackHomeKaidanYesButton"));
        Arrive(0);
    }
};

TEST_F(WorldScenario, CourseElfVaultMinimapAndRestart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.isReviewed = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.storyRank = 8;
        slot.useGateAmount = 3;
        slot.gold = kGold;
        slot.GetSozaiData(91).AddAmount(1);  // a Giant Core once got
        slot.GetSozaiData(91).haveAmount = 0;
        slot.GetItemData(4).haveAmount = 1;  // a Return Feather
        game::DrillSaveData d(99);           // a strong drill in hand
        d.uniqueId = 7;
        slot.drillSaveList.push_back(d);
        slot.heroData.activeDrillUniqueIdList = {7, 0, 0};
    });
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    const game::RaceGoalRow* goalRow = game::WorldSceneData::Get().GoalOf(100);
    ASSERT_NE(goalRow, nullptr);
    const int price = static_cast<int>(game::WorldSceneData::Get().timeAtkContents[0].value);
    const int present = goalRow->clearPresent.presentNum;
    const int presentBefore = Slot().GetSozaiData(present).haveAmount;

    // The course list; course 1 paid.
    PutHero(94, 513);
    ASSERT_TRUE(Shown("TimeAtkPanel"));
    EXPECT_FALSE(Shown("TimeAtkContent3")) << "row 3 from rank 9";
    Shot("world_course_list");
    ASSERT_TRUE(Press("TimeAtkButton0"));
    EXPECT_EQ(Slot().gold, kGold - price);
    Arrive(100);
    ASSERT_TRUE(Shown("TimerPanel"));
    Run(1.0);
    const float counted = game::TimerPanel::Current()->timer;
    EXPECT_GT(counted, 1.5f) << "counting since the course's first frame";
    Shot("world_course_timer");

    // Down to the goal: the last two cells above it dug, then the goal's own cell.
    auto* goal = engine::World::Get().FindObjectOfType<game::RaceMapGoal>();
    ASSERT_NE(goal, nullptr);
    EXPECT_FLOAT_EQ(goal->transform().position().x, 21.0f);
    game::StoneManager* sm = game::StoneManager::Instance();
    for (int y = 0; y < 3; ++y) sm->SetEmpty(21, y);
    PutHero(21, 2);
    PutHero(21, 1);
    PutHero(21, 0);
    ASSERT_TRUE(RunUntil([] { return Shown("RaceResultPanel"); }, 2));
    EXPECT_FALSE(Shown("TimerPanel"));
    EXPECT_EQ(TextOf("RaceBestTimeText"), "---");
    EXPECT_EQ(TextOf("RacePresentTitle"), game::LocalizationManager::Instance()->GetLocalizedNameValue("初クリア報酬"));
    EXPECT_EQ(Slot().GetSozaiData(present).haveAmount, presentBefore + goalRow->clearPresent.amount);
    const float best = Slot().GetTimeAtkData(1).bestTime;
    EXPECT_GT(best, counted);
    Shot("world_race_result");
    ASSERT_TRUE(Press("RaceResultCloseButton"));
    BackKey();  // a second close does nothing more
    Arrive(0);
    EXPECT_FALSE(Shown("RaceResultPanel"));
    EXPECT_TRUE(Hero::Instance()->heroStatusManager->isHpMAX());

    // The elf: talk, then the warps; Giant's Workshop shown (the core), rank buttons 202.
    PutHero(90, 513);
    ASSERT_TRUE(RunUntil([] { return Shown("TextWindowPanel"); }, 1));
    Run(0.6);
    ASSERT_TRUE(Press("TextWindowButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("ElfPanel"); }, 1));
    EXPECT_TRUE(Shown("ElfButton201"));
    EXPECT_TRUE(Shown("ElfButton202"));
    EXPECT_TRUE(Shown("ElfButton203"));
    EXPECT_FALSE(Shown("ElfButton204"));
    Shot("world_elf_panel");
    ASSERT_TRUE(Press("ElfButton201"));
    Arrive(201);
    // Home by the Return Feather from the item list.
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton4"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    game::CommonCanvas::Instance()->itemConfirmPanel->UseButton();
    Arrive(0);
    EXPECT_EQ(Slot().GetItemData(4).haveAmount, 0);

    // The vault portal: at once, no question; home by the vault's stairs.
    PutHero(106, 513);
    Arrive(9999);
    WalkHomeByStairs();

    // The minimap of the home cave.
    ASSERT_TRUE(Press("MiniMapButton"));
    ASSERT_TRUE(Shown("MiniMapPanel"));
    Shot("world_minimap");
    ASSERT_TRUE(Press("MiniMapCloseButton"));
    EXPECT_FALSE(Shown("MiniMapPanel"));

    // A restart finds the record as it was left.
    QuitByBackKey();
    Boot();
    EnterHomeMap();
    const game::TimeAtkSaveData rec = Slot().GetTimeAtkData(1);
    EXPECT_EQ(rec.playCount, 1);
    EXPECT_FLOAT_EQ(rec.bestTime, best);
    EXPECT_FALSE(rec.isFastClear);
    EXPECT_EQ(Slot().raceStageLevel, 1);
    EXPECT_EQ(Slot().GetSozaiData(present).haveAmount, presentBefore + goalRow->clearPresent.amount);
    EXPECT_EQ(Slot().gold, kGold - price);

    // Course 1 again, given up by the button: paid, nothing recorded.
    EnterCourseOne();
    ASSERT_TRUE(Press("RaceStopButton"));
    Arrive(0);
    EXPECT_FALSE(Shown("TimerPanel"));
    EXPECT_EQ(Slot().GetTimeAtkData(1).playCount, 1);
    EXPECT_FLOAT_EQ(Slot().GetTimeAtkData(1).bestTime, best);
    EXPECT_EQ(Slot().gold, kGold - 2 * price);
}

}  // namespace
}  // namespace scenario
