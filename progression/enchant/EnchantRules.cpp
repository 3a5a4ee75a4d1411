/*
 * Holds the arithmetic and table lookups behind the enchant panels. Lookups give -1 or an empty
 * string for a row that is not in the table, so callers can pass a row unchecked. Purify is the
 * one function here that writes to the save slot, and it makes no save call itself.
 */
#include "progression/enchant/EnchantRules.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>

#include "core/masterdata/EnchantFactory.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Random.h"
#include "progression/drill/Workshop.h"

namespace game::enchant {

// Returns indexes into the master table, not copies of its rows. The list is empty when the master
// data or its enchant table is not there.
std::vector<int> PoolRows(Pool pool) {
    std::vector<int> rows;
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm || !rm->enchantTable) return rows;
    const auto& masters = rm->enchantTable->masters;
    for (size_t i = 0; i < masters.size(); ++i) {
        const EnchantData& e = masters[i];
        if (e.Release <= 0) continue;
        const bool in = pool == Pool::A   ? e.Rank == 0
                        : pool == Pool::B ? e.Rank != 0 && e.Rank <= 4
                                          : e.Rank >= 2 && e.Rank <= 5;
        if (in) rows.push_back(static_cast<int>(i));
    }
    return rows;
}

int Draw(Pool pool) {
    switch (pool) {
        case Pool::A: return EnchantFactory::GetRandomEnchantByRank(0);
        case Pool::B: return EnchantFactory::GetRandomEnchantByRank(4);
        case Pool::C: return EnchantFactory::GetRandomEnchantUpToRank3();
    }
    return -1;
}

// The comparison is strict, so with a threshold of 0 even r = 0 gives pool A.
Pool PickAorB(float threshold) { return TakesPoolB(engine::Random::Range(0.0f, 100.0f), threshold) ? Pool::B : Pool::A; }

// A row whose UpGrade names itself has no upgrade and gives -1, as does one whose target is
// missing from the table.
int UpgradeRow(int row) {
    const EnchantData* e = workshop::EnchantRow(row);
    if (!e || e->UpGrade == row || !workshop::EnchantRow(e->UpGrade)) return -1;
    return e->UpGrade;
}

// Counts pairs, so an odd copy stays behind: a stock of 7 allows 3 merges, but only 1 when the
// upgrade row already holds 998. Negative amounts count as 0.
int MergeAmount(int stock, int upgradeStock) {
    const int room = ResourcesMaster::ENCHANT_MAX_AMOUNT - std::max(0, upgradeStock);
    return std::max(0, std::min(std::max(0, stock) / 2, room));
}

// Example: 70 old points and 60 copies of rank 2 make 70 + 180 = 250, so 2 stars are won. With
// room for 1 star, 1 is added and 50 + 100 = 150 points stay in the slot.
Purification Purify(SaveSlot& slot) {
    int64_t sum = 0;
    for (size_t i = 0; i < slot.enchantSaveList.size(); ++i) {
        EnchantSaveData& rec = slot.enchantSaveList[i];
        if (rec.isFab) continue;
        const EnchantData* e = workshop::EnchantRow(static_cast<int>(i));
        // A record with no row in the table still counts, at one point a copy.
        const int rank = e ? e->Rank : 0;
        sum += static_cast<int64_t>(std::max(0, rec.haveAmount)) * (rank + 1);
        rec.haveAmount = 0;
    }
    // Summed in 64 bits so that large stocks cannot overflow before the results are clamped to
    // int.
    const int64_t total = static_cast<int64_t>(std::max(0, slot.kegarePoint)) + sum;
    Purification p;
    p.starsWon = static_cast<int>(std::min<int64_t>(total / 100, INT32_MAX));
    SozaiSaveData& stars = slot.GetSozaiData(DARK_STAR);
    // A star stock already above the limit gives room 0, not a negative number that would lower
    // starsKept.
    const int room = std::max(0, ResourcesMaster::GetSozaiMaxAmount() - stars.haveAmount);
    p.starsKept = std::min(p.starsWon, room);
    if (p.starsKept > 0) stars.AddAmount(p.starsKept);
    // Stars the limit refuses stay as points, so nothing destroyed is lost.
    const int64_t kept = total % 100 + static_cast<int64_t>(p.starsWon - p.starsKept) * 100;
    p.kegarePoint = static_cast<int>(std::min<int64_t>(kept, INT32_MAX));
    slot.kegarePoint = p.kegarePoint;
    return p;
}

std::string HeldText(int amount) {
    std::string s = "(";
    s += FormatN0(amount);
    s += ")";
    return s;
}

std::string TimesText(int amount) {
    std::string s = "x";
    s += std::to_string(amount);
    return s;
}

std::string RankStars(int rank) {
    if (rank < 0 || static_cast<size_t>(rank) >= ResourcesMaster::RANK_STAR_TEXT.size()) return {};
    return ResourcesMaster::RANK_STAR_TEXT[static_cast<size_t>(rank)];
}

std::string Name(int row) {
    const EnchantData* e = workshop::EnchantRow(row);
    return e ? e->enchantName() : std::string();
}

std::string Disc(int row) {
    const EnchantData* e = workshop::EnchantRow(row);
    return e ? e->enchantDisc() : std::string();
}

}  // namespace game::enchant
