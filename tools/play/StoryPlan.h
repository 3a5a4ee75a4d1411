#pragma once
// The story after the first gate trip: trip after trip through the gate to the lowest
// gate map open at the story rank whose boss still stands, its boss fought, home by the
// stairs. Each story rank from 2 to 12 is a milestone, noted with the map whose boss
// raised it.
#include <string>
#include <vector>

#include "tools/play/PlayerHands.h"

namespace play {

class StoryPlan {
public:
    static constexpr int kFirst = 25;  // the milestone of story rank 2 (after the world tour's)
    static constexpr int kLastRank = 12;
    static constexpr int kEnd = kFirst + kLastRank - 1;  // the milestone after story rank 12
    static std::vector<std::string> Names();

    explicit StoryPlan(Hands& hands) : h_(hands) {}
    // The gate map of the next trip: the lowest open one whose boss stands; -1 when none.
    static int NextMap();
    // After a boss went down on map: the ranks it raised become milestones.
    void BossDown(int map, int rankBefore);
    // The same for any stone that raised the story rank (an under-map's guardian).
    void RanksRaised(int stone, const std::string& what, int rankBefore);
    bool Done() const { return h_.Has(kEnd - 1); }

private:
    Hands& h_;
};

}  // namespace play
