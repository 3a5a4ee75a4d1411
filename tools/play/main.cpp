// velmora-play: plays a fresh save headless and prints the progress table.
//   velmora-play [--minutes N] [--seed N] [--seeds N] [--milestones K] [--port P] [--dir DIR] [--quiet]
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/play/ScriptedPlayer.h"

namespace {

constexpr const char* kUsage =
    "Usage: velmora-play [options]\n"
    "Plays a fresh save of the game headless (60 fps on the fake clock, seeded) and prints\n"
    "the game time and frame at which each milestone was reached, and the speed.\n"
    "  --minutes N     budget of game time in minutes (default 60)\n"
    "  --seed N        seed of the random source (default 1)\n"
    "  --seeds N       play N seeds (from --seed on), each a fresh save, and print per seed\n"
    "                  the game time of milestone 3 (first drill) and 6 (home boss), then\n"
    "                  their medians and the slowest first drill (plays to milestone 6\n"
    "                  unless --milestones says otherwise)\n"
    "  --milestones K  stop after milestone K (default: all of them)\n"
    "  --expect LIST   milestones (numbers, comma-separated) that must be reached: the play\n"
    "                  ends once they are, and the exit status is 1 when one is missed\n"
    "  --port P        port of the local game server (default: any free one)\n"
    "  --dir DIR       folder of the save and the server records (made fresh)\n"
    "  --quiet         no progress lines, only the table\n";

// Takes the whole text or nothing: "12x" fails because strtoll stops at the x, and a null or empty
// text fails before parsing. A number too large for long long is clamped by strtoll, so the range
// check turns it down wherever max is smaller. On failure *out keeps its old value.
bool Number(const char* s, long long min, long long max, long long* out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    if (*end != '\0' || v < min || v > max) return false;
    *out = v;
    return true;
}

// Hours, minutes and seconds with the fraction dropped: 3725.9 gives 1:02:05.
std::string Clock(double s) {
    char buf[32];
    const int t = static_cast<int>(s);
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    return buf;
}

// The median of the reached times, or a negative number when none was reached.
double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an even count the two middle values are averaged: 100 and 140 give 120.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Plays `seeds` seeds one after another and prints the figure of the first drill and the
// home boss. Fails when a seed misses either milestone within the budget.
int PlaySeeds(play::PlayOptions o, long long seeds, bool milestonesGiven) {
    constexpr double kFirstDrillGoal = 180;  // game seconds
    if (!milestonesGiven) o.lastMilestone = 6;
    // Both milestones 3 and 6 are judged below, so a smaller --milestones value is raised to 6; a
    // larger one stands.
    o.lastMilestone = std::max(o.lastMilestone, 6);
    const std::filesystem::path base = o.dir.empty() ? std::filesystem::temp_directory_path() / "velmora-play-seeds" : o.dir;
    const uint64_t first = o.seed;
    const int port = o.serverPort;
    std::vector<double> drill, boss;
    int failed = 0, late = 0;
    double slowest = 0;
    std::printf(" seed  first drill (3)  home boss (6)  wall\n");
    for (long long k = 0; k < seeds; ++k) {
        o.seed = first + static_cast<uint64_t>(k);
        // Each seed gets its own folder under the base, so no play starts from the save of the one
        // before.
        o.dir = base / ("seed" + std::to_string(o.seed));
        // A given port moves up by one per seed and wraps after 100 seeds: with 9000, the play at
        // k = 250 uses 9050. Port 0 stays 0, which leaves the choice open for each play.
        o.serverPort = port > 0 ? port + static_cast<int>(k % 100) : 0;
        const play::PlayResult r = play::Play(o);
        // Milestone numbers start at 1 and the list at 0, so number 3 is at index 2 and number 6
        // at index 5.
        const play::Milestone& m3 = r.milestones[2];
        const play::Milestone& m6 = r.milestones[5];
        if (m3.reached) {
            drill.push_back(m3.gameSeconds);
            slowest = std::max(slowest, m3.gameSeconds);
            // The comparison adds 0 or 1; a drill at exactly 180 seconds is not late.
            late += m3.gameSeconds > kFirstDrillGoal;
        }
        if (m6.reached) boss.push_back(m6.gameSeconds);
        failed += !(m3.reached && m6.reached);
        // The strings made by Clock live until the whole printf call ends, so their c_str pointers
        // are still valid while it prints.
        std::printf("%5llu  %15s  %13s  %.1f s%s%s\n", static_cast<unsigned long long>(o.seed),
                    m3.reached ? Clock(m3.gameSeconds).c_str() : "-", m6.reached ? Clock(m6.gameSeconds).c_str() : "-",
                    r.wallSeconds, r.stopReason.empty() ? "" : "  stopped: ", r.stopReason.c_str());
        // Output to a pipe or file is buffered, so without the flush the rows would not show up as
        // each seed ends.
        std::fflush(stdout);
    }
    // Only seeds that reached the milestone count here; the misses show in the exit status
    // instead.
    const double md = Median(drill), mb = Median(boss);
    std::printf("median first drill %s, slowest %s, %d of %lld seeds after %s\n", md < 0 ? "-" : Clock(md).c_str(),
                drill.empty() ? "-" : Clock(slowest).c_str(), late, seeds, Clock(kFirstDrillGoal).c_str());
    std::printf("median home boss %s (%zu of %lld seeds reached it)\n", mb < 0 ? "-" : Clock(mb).c_str(), boss.size(), seeds);
    // One late first drill is enough for status 1, even when each seed reached both milestones.
    return failed == 0 && late == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    play::PlayOptions o;
    o.log = &std::cout;
    long long seeds = 0;
    bool milestonesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Null after the last argument. Number refuses null, so an option lacking its value falls
        // through to the bad option branch, as does a value out of range.
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--quiet") {
            o.log = nullptr;
        } else if (a == "--minutes" && Number(v, 1, 100000, &n)) {
            o.budgetSeconds = static_cast<double>(n) * 60;
            ++i;
        } else if (a == "--seed" && Number(v, 0, INT64_MAX, &n)) {
            o.seed = static_cast<uint64_t>(n);
            ++i;
        } else if (a == "--seeds" && Number(v, 1, 10000, &n)) {
            seeds = n;
            ++i;
        } else if (a == "--milestones" && Number(v, 1, play::MilestoneCount(), &n)) {
            o.lastMilestone = static_cast<int>(n);
            milestonesGiven = true;
            ++i;
        } else if (a == "--expect" && v) {
            std::string list = v;
            // For "3,6" the first pass reads "3" and moves to 2; the second finds no comma, reads
            // "6" up to the end and moves to 4, past the size of 3, which ends the loop. An empty
            // list or a trailing comma yields an empty item, which is refused.
            for (size_t at = 0; at <= list.size();) {
                const size_t comma = std::min(list.find(',', at), list.size());
                const std::string item = list.substr(at, comma - at);
                if (!Number(item.c_str(), 1, play::MilestoneCount(), &n)) {
                    std::fprintf(stderr, "velmora-play: bad milestone %s in --expect\n%s", item.c_str(), kUsage);
                    return 2;
                }
                o.expect.push_back(static_cast<int>(n));
                at = comma + 1;
            }
            ++i;
        } else if (a == "--port" && Number(v, 0, 65535, &n)) {
            o.serverPort = static_cast<int>(n);
            ++i;
        } else if (a == "--dir" && v) {
            o.dir = v;
            ++i;
        } else {
            std::fprintf(stderr, "velmora-play: bad option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    spdlog::set_level(spdlog::level::warn);
    if (seeds > 0) {
        // Progress lines would break up the table of one row per seed, so they are off here even
        // without --quiet.
        o.log = nullptr;
        return PlaySeeds(o, seeds, milestonesGiven);
    }
    const play::PlayResult r = play::Play(o);
    play::PrintTable(r, std::cout);
    // With a list of expected milestones the list decides: the budget is then only a cap.
    if (!o.expect.empty()) return r.missed.empty() ? 0 : 1;
    // Without a list, a play that ended with a stop reason counts as failed.
    return r.stopReason.empty() ? 0 : 1;
}
