/*
 * Turns ResourcesMaster's constants and tables into plain numbers for the save code, keeping no
 * state of its own. Row lookups and counts first check that the instance and its table exist, and
 * report absence as nullopt or -1. The storage caps build on those answers and replace absence
 * with a fixed fallback, so a result may change once tables load.
 */
#include "core/save/SaveLimits.h"

#include <algorithm>

#include "core/masterdata/ResourcesMaster.h"

namespace game::savelimits {
namespace {
const ResourcesMaster* Res() { return ResourcesMaster::Instance(); }
template <class Table>
int Rows(const std::unique_ptr<Table>& t) {
    // -1 keeps a missing table distinct from a present one with 0 rows.
    return t ? static_cast<int>(t->masters.size()) : -1;
}
}  // namespace

int SozaiMaxAmount() { return ResourcesMaster::GetSozaiMaxAmount(); }
int EnchantMaxAmount() { return ResourcesMaster::GetEnchantMaxAmount(); }
int UseItemMaxAmount() { return ResourcesMaster::USE_ITEM_MAX_AMOUNT; }
int64_t MaxMoney() { return ResourcesMaster::GetMaxMoney(); }
int64_t MaxMoneyFor(int storedKokuin18Level) { return ResourcesMaster::MaxMoneyFor(storedKokuin18Level); }
int64_t MaxBankGold() { return ResourcesMaster::MAX_BANK_AMOUNT; }

std::optional<int> RareItemMax(int rareItemNum) {
    const auto* r = Res();
    if (!r || !r->rareItemTable || rareItemNum < 0 ||
        static_cast<size_t>(rareItemNum) >= r->rareItemTable->masters.size()) {
        return std::nullopt;
    }
    return r->rareItemTable->masters[static_cast<size_t>(rareItemNum)].Max;
}

int DrillRows() { return Res() ? Rows(Res()->drillTable) : -1; }
int StoneRows() { return Res() ? Rows(Res()->stoneTable) : -1; }
int SozaiRows() { return Res() ? Rows(Res()->sozaiTable) : -1; }
int EnchantRows() { return Res() ? Rows(Res()->enchantTable) : -1; }
int AccessoryRows() { return Res() ? Rows(Res()->accessoryTable) : -1; }

std::optional<int> StoneCategory(int row) {
    const auto* r = Res();
    if (!r || !r->stoneTable || row < 0 || static_cast<size_t>(row) >= r->stoneTable->masters.size()) {
        return std::nullopt;
    }
    return r->stoneTable->masters[static_cast<size_t>(row)].Category;
}

size_t MaxStoredDrills(int rareItem3Amount) {
    constexpr int kRackCeiling = 100;
    const int rackMax = RareItemMax(3).value_or(kRackCeiling);
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds cross. With the fallback of 100, an amount of 130 becomes 100 and -5 becomes 0.
    const int rack = std::clamp(rareItem3Amount, 0, std::max(0, rackMax));
    return static_cast<size_t>(ResourcesMaster::DrillMaxAmountFor(rack));
}

namespace {
// Both -1 and 0 rows give MAX_LIST_RECORDS, so an empty table does not produce a cap of zero.
size_t RowCap(int rows) { return rows > 0 ? static_cast<size_t>(rows) : MAX_LIST_RECORDS; }
}  // namespace

size_t MaxStoredEnchants() { return RowCap(EnchantRows()); }
size_t MaxStoredAccessories() { return RowCap(AccessoryRows()); }

bool TablesLoaded() { return Res() && Res()->isLoaded; }

}  // namespace game::savelimits
