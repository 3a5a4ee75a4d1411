// velmora-play: plays a fresh save headless and prints the progress table.
//   velmora-play [--minutes N] [--seed N] [--milestones K] [--port P] [--dir DIR] [--quiet]
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/play/ScriptedPlayer.h"

namespace {

constexpr const char* kUsage =
    "Usage: velmora-play [options]\n"
    "Plays a fresh save of the game headless (60 fps on the fake clock, seeded) and prints\n"
    "the game time and frame at which each milestone was reached, and the speed.\n"
    "  --minutes N     budget of game time in minutes (default 60)\n"
    "  --seed N        seed of the random source (default 1)\n"
    "  --milestones K  stop after milestone K (default: all of them)\n"
    "  --expect LIST   milestones (numbers, comma-separated) that must be reached: the play\n"
    "                  ends once they are, and the exit status is 1 when one is missed\n"
    "  --port P        port of the local game server (default: any free one)\n"
    "  --dir DIR       folder of the save and the server records (made fresh)\n"
    "  --quiet         no progress lines, only the table\n";

bool Number(const char* s, long long min, long long max, long long* out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    if (*end != '\0' || v < min || v > max) return false;
    *out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    play::PlayOptions o;
    o.log = &std::cout;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
        } else if (a == "--milestones" && Number(v, 1, play::MilestoneCount(), &n)) {
            o.lastMilestone = static_cast<int>(n);
            ++i;
        } else if (a == "--expect" && v) {
            std::string list = v;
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
    const play::PlayResult r = play::Play(o);
    play::PrintTable(r, std::cout);
    // With a list of expected milestones the list decides: the budget is then only a cap.
    if (!o.expect.empty()) return r.missed.empty() ? 0 : 1;
    return r.stopReason.empty() ? 0 : 1;
}
