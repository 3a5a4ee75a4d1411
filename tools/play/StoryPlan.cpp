/*
 * Picks the next gate map whose boss is still undefeated and turns each rise of the story rank
 * into reached milestones. The choice is read from the save slot, so nothing about trips is stored
 * here. Rank changes come in as the rank before a fight and are compared with the slot's current
 * rank.
 */
#include "tools/play/StoryPlan.h"

#include "core/masterdata/MapGateData.h"
#include "core/masterdata/MapGateTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneData.h"
#include "core/masterdata/StoneTable.h"
#include "tools/play/GameView.h"

namespace play {

namespace {
constexpr int kBossOfMap = 150;  // the boss of gate map k is stone 150 + k
}

std::vector<std::string> StoryPlan::Names() {
    std::vector<std::string> n;
    for (int r = 2; r <= kLastRank; ++r) n.push_back("story rank " + std::to_string(r));
    return n;
}

int StoryPlan::NextMap() {
    const auto& rows = game::ResourcesMaster::Instance()->mapGateTable->masters;
    game::SaveSlot& slot = view::Slot();
    for (size_t k = 1; k < rows.size(); ++k) {
        // The scan stops at the first row above his rank, which relies on the table being sorted
        // by rank; row 0 is left out.
        if (rows[k].Rank > slot.storyRank) break;
        if (slot.GetStoneData(kBossOfMap + static_cast<int>(k)).destroyAmount == 0) return static_cast<int>(k);
    }
    return -1;
}

void StoryPlan::BossDown(int map, int rankBefore) { RanksRaised(kBossOfMap + map, "the boss of map " + std::to_string(map), rankBefore); }

void StoryPlan::RanksRaised(int stone, const std::string& what, int rankBefore) {
    const int now = view::Slot().storyRank;
    const auto& stones = game::ResourcesMaster::Instance()->stoneTable->masters;
    const std::string name = stone >= 0 && static_cast<size_t>(stone) < stones.size() ? stones[static_cast<size_t>(stone)].Name_en : "its boss";
    // A rise from 3 to 5 reaches milestones 27 and 28.
    for (int r = std::max(rankBefore + 1, 2); r <= std::min(now, kLastRank); ++r)
        h_.Reached(kFirst + r - 2, "raised by " + name + " (stone " + std::to_string(stone) + "), " + what);
}

}  // namespace play
