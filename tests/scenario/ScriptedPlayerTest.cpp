// The scripted player on a short budget: a fresh save played through the title, the
// consent and the prologue, bare-handed digging, the first drill, level 5 with its points
// allotted, and an enchant drawn and attached, all through the game's own screens.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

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
    ASSERT_EQ(r.milestones.size(), 10u);
    double last = 0;
    for (int i = 0; i < 5; ++i) {
        const play::Milestone& m = r.milestones[static_cast<size_t>(i)];
        EXPECT_TRUE(m.reached) << m.name;
        EXPECT_GE(m.gameSeconds, last) << m.name << " came before the milestone above it";
        last = m.gameSeconds;
    }
    EXPECT_EQ(r.frames, static_cast<int64_t>(std::lround(r.gameSeconds * 60)));
}

}  // namespace
}  // namespace scenario
