/*
 * Builds the "matching/all" text in one pass; the low filter runs first, so a target below low
 * counts 0 matches.
 */
#include "core/masterdata/EnchantTable.h"

namespace game {

std::string EnchantTable::GetEnchantAmountString(int low, int target) const {
    int matching = 0;
    int all = 0;
    for (const EnchantData& e : masters) {
        if (e.Release <= 0 || e.Rank < low) continue;
        ++all;
        if (e.Rank == target) ++matching;
    }
    return std::to_string(matching) + "/" + std::to_string(all);
}

}  // namespace game
