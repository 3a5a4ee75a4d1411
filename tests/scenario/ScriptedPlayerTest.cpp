// The scripted player on a short budget: a fresh save played through the title, the
// consent and the prologue, bare-handed digging, the first drill, level 5 with its points
// allotted, and an enchant drawn and attached, all through the game's own screens.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "core/ui/CommonCanvas.h"
#include "field/hero/Hero.h"
#include "tests/scenario/Scenario.h"
#include "tools/play/ScriptedPlayer.h"

namespace scenario {
namespace {

TEST(ScriptedPlayer, AFreshSaveReachesTheFirstFiveMilestonesInOrder) {
    play::PlayOptions o;
    o.seed = 1;
    o.budgetSeconds = 60 * 60;
    o.lastMilestone = 5;
    o.dir = std::filesystem::temp_directory_path() / ("velmora-player-" + std::to_string(::getpid()));
    const play::PlayResult r = play::Play(o);
    std::ostringstream table;
    play::PrintTable(r, table);
    std::filesystem::remove_all(o.dir);
    std::cout << table.str();
    EXPECT_EQ(r.stopReason, "") << table.str();
    ASSERT_EQ(r.milestones.size(), static_cast<size_t>(play::MilestoneCount()));
    // The play ends through the quit dialog, and the second start finds all as it was left.
    EXPECT_TRUE(r.milestones.back().reached) << r.milestones.back().name;
    double last = 0;
    for (int i = 0; i < 5; ++i) {
        const play::Milestone& m = r.milestones[static_cast<size_t>(i)];
        EXPECT_TRUE(m.reached) << m.name;
        EXPECT_GE(m.gameSeconds, last) << m.name << " came before the milestone above it";
        last = m.gameSeconds;
    }
    EXPECT_EQ(r.frames, static_cast<int64_t>(std::lround(r.gameSeconds * 60)));
}

// The quit dialog is a panel over the field; the game started again in the same process
// (as the player and the scenarios do) opens with no panel over it, and the stick moves
// the hero.
TEST_F(Scenario, AfterQuittingThroughTheDialogTheNextGameTakesTheStick) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot();
    EnterHomeMap();
    ASSERT_NO_FATAL_FAILURE(QuitByBackKey());
    Boot();
    EnterHomeMap();
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
    const engine::Vector3 before = game::Hero::Instance()->gameObject()->transform().position();
    const engine::Vector2 at{270, 330};
    engine::Input::FeedPointerDown(1, at);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {at.x, at.y - 100});  // down the shaft
    Run(1.0);
    engine::Input::FeedPointerUp(1, at);
    app->game().RunFrames(2);
    EXPECT_LT(game::Hero::Instance()->gameObject()->transform().position().y, before.y);
}

}  // namespace
}  // namespace scenario
