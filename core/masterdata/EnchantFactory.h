#pragma once
// Maps an enchant effect number (EnchantData::EnchantIndex, 0 to 139) to its effect and
// applies it, and draws random enchant rows. Static, no instances. The effects are built
// once, on first use, from the rule table of EnchantEffect; applying one allocates nothing.
#include <map>

#include "core/masterdata/EnchantEffect.h"
#include "core/masterdata/IEnchantEffect.h"

namespace game {

class DrillSaveData;

class EnchantFactory {
public:
    // Applies effect number enchantIndex to dsd; a number with no effect is ignored.
    static void AddEnchant(DrillSaveData& dsd, int enchantIndex);

    // A random released row (Release above 0) of the enchant table, picked uniformly among
    // those that pass, in table order: for rank 0 the rows of Rank 0; for any other rank the
    // rows whose Rank is not 0 and at most rank (so rank 4 draws ranks 1 to 4).
    // -1 (logged) when no row passes or the table is not loaded: nothing drawn.
    static int GetRandomEnchantByRank(int rank);
    // A random released row of Rank 2 to 5; -1 (logged) when there is none.
    static int GetRandomEnchantUpToRank3();
    // Both draws return enchant table row numbers (also the indexes of
    // SaveSlot::enchantSaveList), not effect numbers.

    // The effect of a number, or nullptr.
    static const EnchantEffect* GetEffect(int enchantIndex);
    // Effect number -> effect, 0 to 139.
    static const std::map<int, const IEnchantEffect*>& GetEnchantMap();
};

}  // namespace game
