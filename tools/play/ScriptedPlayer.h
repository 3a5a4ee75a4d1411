#pragma once
// A scripted player: plays a fresh save of the real game (the app as main() wires it)
// headless at 60 frames per second on the fake clock with a seeded random source, and
// records when each milestone of the progression is reached. A request to the local game
// server is answered before the next frame, so a seed always plays the same game.
//
// It drives only what a player's fingers do: the floating stick, taps on buttons found
// by their names, long presses, the back key. It reads the game's state to decide
// (positions, the field's cells, counts, what is shown) and never calls game code that
// changes anything.
//
// After the first ten milestones the world tour (tools/play/WorldTour.h says its order and
// what each waits for) and the story (tools/play/StoryPlan.h: gate trip after gate trip to
// the lowest open map whose boss stands; when that map holds none of what the next digging
// drill or weapon lacks, a trip back to the nearest open map that does, to dig it for up
// to 20 minutes or until the heal rule's 30 %) take turns; on a gate map the boss comes first,
// and what the tour lacks is dug for five minutes after it fell, while half his bar stands. The play ends through the quit dialog (the back key
// until it asks, then yes) and a second start compares everything as the restart does.
//
// The policy, kept simple on purpose:
//   - dig toward the nearest reachable target: the cheapest path (in hits) through what
//     the hero can break, to the nearest cell whose stone drops a material still missing
//     (for the next drill's recipe, then the enchant's coins and rune stone), or to the
//     goal cell of the current milestone (the boss, the gate, the stairs);
//   - craft the best drill the materials allow and take it in hand (slot 0); once the
//     bosses are next, the best weapon too (slot 1, taken in hand beside a boss);
//   - below 30 % hit points away from home, drink a potion if he holds one (the chests
//     give them); else go home to heal (the camp on the home map's surface); away
//     from home the arrow on the surface (else the stairs) is the way home; a gate trip,
//     with a boss at its end, starts from the camp healed, and once that boss is down
//     the stairs are the way home, hit points or not; a boss fight once begun is seen
//     through;
//   - allot every free status point once level 5 is reached, in turn to Mining, Attack,
//     Health and Defense;
//   - a boss fight is seen through while the boss loses hit points: it ends when one of
//     them falls or 10 s pass without a hit that told; the last 20 cells to a boss, under
//     its volleys, are walked through whatever his bar;
//   - once fishing is next, make a rod (slot 2), walk to the spot that asks the least
//     fishing power with the drill in hand, take the rod in hand for the last step onto
//     the open ring by the water, and cast and tap each bite float until a fish (not a
//     material) is caught; a bite counts as progress.
// A death is met as it comes (the revive for a crystal, else the way home with the
// present); its milestone is the first one after the gate trip, for which the heal rule is
// put aside and he stands beside an enemy, not striking back, until he falls. The quit through
// the dialog, and the check that the save and the field come back as they were, happens
// at a random moment drawn from the seed.
// When nothing moves forward for 10 minutes of game time the player stops and says
// where and why: the hero's cell, the target cell and its stone, the missing material.
// The progress lines say what hurt him before each walk home (the fighter nearest him, a
// boss's shots, a rock that hurts); with VELMORA_PLAY_TRACE set they also tell his aim and
// cell every 15 s of game time (else every 5 minutes).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace play {

struct Milestone {
    std::string name;
    bool reached = false;
    double gameSeconds = 0;
    int64_t frame = 0;
    std::string note;  // what was seen when it was reached
};

struct PlayOptions {
    uint64_t seed = 1;
    double budgetSeconds = 3600;  // game time
    int lastMilestone = 35;       // play up to this milestone (1 to MilestoneCount())
    std::filesystem::path dir;    // save folder and server records; made fresh
    int serverPort = 0;           // the local game server's port (0: any free one)
    std::ostream* log = nullptr;  // progress lines as they happen
    std::vector<int> expect;      // milestones that must be met: the play ends once they are
};

struct PlayResult {
    std::vector<Milestone> milestones;
    int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::string stopReason;   // empty when every milestone asked for was reached
    std::string finalState;   // the hero and his stock when the play ended
    std::string waiting;      // the world milestones not reached and what each waited for
    std::vector<int> missed;  // the expected milestones not met
    double speed() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
    int reachedCount() const;
};

// The milestones of the table: the first ten, the world tour's, the story ranks 2 to 12,
// and the end through the quit dialog.
int MilestoneCount();
PlayResult Play(const PlayOptions& options);
// The progress table: one line per milestone, then the totals and the speed.
void PrintTable(const PlayResult& result, std::ostream& out);

}  // namespace play
