/*
 * Gives access to one play-through's records: row lookups, drill ownership, gold and warp changes,
 * and totals over the lists. Row lookups go through Grow, so asking for a row that is not there
 * yet creates it, and some methods that look like plain reads are therefore not const. Drills are
 * found by uniqueId instead, and the hero's active list names them by that id, so the two lists
 * have to change together. References and pointers handed out point into the vectors and must be
 * fetched again once the list has changed length.
 */
#include "core/save/SaveSlot.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/save/SaveLimits.h"
#include "core/util/MakeHashCode.h"

namespace game {
namespace {

// The added rows are default records and stay in the slot, so even a lookup that changes nothing
// can lengthen the list. With one record present, n = 3 adds three and returns the last.
template <class T>
T& Grow(std::vector<T>& list, int n, const char* what) {
    if (n < 0) {
        spdlog::error("save: {} row {} is negative; row 0 is used", what, n);
        n = 0;
    }
    // Widened before the 1 is added, so the largest int does not overflow.
    const size_t need = static_cast<size_t>(n) + 1;
    while (list.size() < need) list.emplace_back();
    return list[static_cast<size_t>(n)];
}

}  // namespace

StoneSaveData& SaveSlot::GetStoneData(int n) { return Grow(stoneSaveList, n, "stone"); }
SozaiSaveData& SaveSlot::GetSozaiData(int n) { return Grow(sozaiSaveList, n, "material"); }
FishSaveData& SaveSlot::GetFishSaveData(int n) { return Grow(fishSaveList, n, "fish"); }
EnchantSaveData& SaveSlot::GetEnchantData(int n) { return Grow(enchantSaveList, n, "enchant"); }
ItemSaveData& SaveSlot::GetItemData(int n) { return Grow(itemSaveList, n, "item"); }
RareItemSaveData& SaveSlot::GetRareItemData(int n) { return Grow(rareItemSaveList, n, "rare item"); }
AccessorySaveData& SaveSlot::GetAccessoryData(int n) { return Grow(accessorySaveDataList, n, "accessory"); }
TimeAtkSaveData& SaveSlot::GetTimeAtkData(int n) { return Grow(timeAtkList, n, "race"); }
AccessoryPresetData& SaveSlot::GetAccePresetData() {
    return Grow(accessoryPresetDataList, heroData.currentAccePresetNum, "accessory preset");
}

int SaveSlot::GetKokuinLevel(int num) const {
    if (num < 0 || num >= KOKUIN_COUNT) return 0;
    return KokuinToggleBool[static_cast<size_t>(num)] ? kokuinLevelList[static_cast<size_t>(num)] : 0;
}

// The sum saturates before the cap is applied, so a huge addition ends at the cap instead of
// wrapping round.
void SaveSlot::AddGold(int64_t addAmount) {
    gold = std::min(savelimits::MaxMoney(), engine::math::SaturatingAdd(gold, addAmount));
}

// Null when no owned drill has this id. The pointer must not be kept across adding or removing a
// drill.
DrillSaveData* SaveSlot::GetDrillData(int id) {
    for (auto& d : drillSaveList) {
        if (d.uniqueId == id) return &d;
    }
    return nullptr;
}

void SaveSlot::AddDrillData(DrillSaveData dsd) { drillSaveList.push_back(std::move(dsd)); }

int SaveSlot::GetHaveDrillAmount() const { return static_cast<int>(drillSaveList.size()); }

// Writes 0, which is no drill's identity, over the first match; the list keeps its length and the
// other positions stay where they are.
void SaveSlot::RemoveHeroDrill(int id) {
    for (int& slot : heroData.activeDrillUniqueIdList) {
        if (slot == id) {
            slot = 0;
            return;
        }
    }
}

void SaveSlot::RemoveDrillById(int id) {
    // Taken off the hero first, so the active list does not keep the id of a drill that is gone.
    RemoveHeroDrill(id);
    auto it = std::find_if(drillSaveList.begin(), drillSaveList.end(), [id](const DrillSaveData& d) { return d.uniqueId == id; });
    if (it != drillSaveList.end()) drillSaveList.erase(it);
}

// With 3 table rows, drills of rows 0, 2, 2 and 5 give {1, 0, 2} and one warning.
std::vector<int> SaveSlot::GetDrillAmountBySyurui() const {
    const int rows = std::max(0, savelimits::DrillRows());
    std::vector<int> counts(static_cast<size_t>(rows), 0);
    for (const auto& d : drillSaveList) {
        if (d.drillTableNumber >= 0 && d.drillTableNumber < rows) {
            ++counts[static_cast<size_t>(d.drillTableNumber)];
        } else {
            spdlog::warn("save: drill {} names drill row {}, outside the table; not counted", d.uniqueId,
                         d.drillTableNumber);
        }
    }
    return counts;
}

// Draws codes until one is free. The id is not reserved: it counts as taken once a drill carrying
// it is in the list, so add that drill before asking for another id.
int SaveSlot::MakeUniqueDrillId() const {
    for (;;) {
        const int id = MakeHashCode::GenerateValidHashCode();
        const bool taken = std::any_of(drillSaveList.begin(), drillSaveList.end(),
                                       [id](const DrillSaveData& d) { return d.uniqueId == id; });
        if (!taken) return id;
    }
}

// Works on its own copy, so the caller has to store the result. {4} with index 2 becomes {4, 0,
// 1}; a counter at INT32_MAX stays there.
std::vector<int> SaveSlot::IncrementValueAtIndex(std::vector<int> array, int index) {
    if (index < 0) {
        spdlog::error("save: IncrementValueAtIndex at negative index {}; nothing changed", index);
        return array;
    }
    if (static_cast<size_t>(index) >= array.size()) array.resize(static_cast<size_t>(index) + 1, 0);
    int& v = array[static_cast<size_t>(index)];
    if (v < INT32_MAX) ++v;
    return array;
}

// Walks the stone table rather than the saved list, and GetStoneData adds rows that are missing,
// so this count can lengthen stoneSaveList.
int SaveSlot::GetBossAmount() {
    int64_t sum = 0;
    const int rows = savelimits::StoneRows();
    for (int n = 0; n < rows; ++n) {
        const auto category = savelimits::StoneCategory(n);
        if (category && *category == 10) sum += GetStoneData(n).getAmount;
    }
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int SaveSlot::GetFishSyuruiAmount() const {
    return static_cast<int>(std::count_if(fishSaveList.begin(), fishSaveList.end(), [](const FishSaveData& f) { return f.isFirstGot; }));
}

std::pair<FishSaveData*, int> SaveSlot::GetLargestFishWithIndex() {
    FishSaveData* best = nullptr;
    int bestRow = -1;
    for (size_t i = 0; i < fishSaveList.size(); ++i) {
        FishSaveData& f = fishSaveList[i];
        if (!f.isFirstGot) continue;
        // Strictly greater keeps the earlier row on a tie: sizes 30, 42 and 42 give row 1.
        if (!best || f.maxSize > best->maxSize) {
            best = &f;
            bestRow = static_cast<int>(i);
        }
    }
    return {best, bestRow};
}

int SaveSlot::GetAcceTotalPlusAmount() const {
    int64_t sum = 0;
    for (const auto& a : accessorySaveDataList) sum += a.plusAmount;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int64_t SaveSlot::GetTotalSozaiAmount() const {
    int64_t sum = 0;
    for (const auto& s : sozaiSaveList) sum += s.haveAmount;
    return sum;
}

// The amounts are 64-bit already, so the sum has to saturate; the totals over int fields only need
// a wider sum.
int64_t SaveSlot::GetAllStoneDestroyAmount() const {
    int64_t sum = 0;
    for (const auto& s : stoneSaveList) sum = engine::math::SaturatingAdd(sum, s.destroyAmount);
    return sum;
}

// Rows past the end of the saved list have no destroys to add, so walking the list is enough and
// adds no records. A row without a category is left out.
int64_t SaveSlot::GetCategoryDestroyAmount(int categoryNum) const {
    int64_t sum = 0;
    for (size_t n = 0; n < stoneSaveList.size(); ++n) {
        const auto category = savelimits::StoneCategory(static_cast<int>(n));
        if (category && *category == categoryNum) sum = engine::math::SaturatingAdd(sum, stoneSaveList[n].destroyAmount);
    }
    return sum;
}

bool SaveSlot::GetSettingAcce(int acceNum) {
    const auto& list = GetAccePresetData().acceIndexList;
    return std::find(list.begin(), list.end(), acceNum) != list.end();
}

int SaveSlot::GetWarpSetAmount(int mapNum) const {
    return static_cast<int>(std::count_if(warpSaveDataList.begin(), warpSaveDataList.end(),
                                          [mapNum](const WarpSaveData& w) { return w.mapNumber == mapNum; }));
}

// Gives copies, so changing them does not change the slot; the handle in a copy still leads to the
// stored record.
std::vector<WarpSaveData> SaveSlot::GetWarpDataList(int mapNum) const {
    std::vector<WarpSaveData> out;
    for (const auto& w : warpSaveDataList) {
        if (w.mapNumber == mapNum) out.push_back(w);
    }
    return out;
}

void SaveSlot::DeleteWarpSaveData(int mapNum) {
    // Goes from the back, so erasing a record does not shift one that is still to be looked at.
    // One warp item comes back per record deleted.
    for (size_t i = warpSaveDataList.size(); i-- > 0;) {
        if (warpSaveDataList[i].mapNumber != mapNum) continue;
        warpSaveDataList.erase(warpSaveDataList.begin() + static_cast<std::ptrdiff_t>(i));
        GetItemData(WARP_ITEM_ROW).AddAmount(1);
    }
}

}  // namespace game
