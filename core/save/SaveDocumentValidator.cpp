/*
 * Brings loaded save records into range by changing them in place, logging what it replaces and
 * counting the repairs. Repair settles the account and then the slots using fixed limits alone:
 * list structure, lower bounds, money ceilings and the indexes in use. RepairRows covers the upper
 * bounds that depend on how many rows the master tables have, so it takes those sizes as an
 * argument and skips a table whose size is unknown. It leaves negative values as they are, so a
 * full check needs both passes over the same slots.
 */
#include "core/save/SaveDocumentValidator.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/save/SaveLimits.h"
#include "core/util/PlayerCode.h"

namespace game {

namespace {

// A counter below its floor (a count, an amount, money) is set to the floor.
template <class T>
void AtLeast(T& v, T floor, const char* what, size_t slot, int& fixes) {
    if (v >= floor) return;
    // The log line comes before the assignment because it shows the old value next to the new one.
    spdlog::warn("save: slot {} {} is {}; {} is used", slot, what, v, floor);
    v = floor;
    ++fixes;
}

// A counter above the game's limit for it (money) is set to the limit.
template <class T>
void AtMost(T& v, T ceiling, const char* what, size_t slot, int& fixes) {
    if (v <= ceiling) return;
    spdlog::warn("save: slot {} {} is {}, above its limit; {} is used", slot, what, v, ceiling);
    v = ceiling;
    ++fixes;
}

// Works for any record type with a haveAmount field. That field must be an int, because AtLeast
// deduces one type from both the amount and the literal 0.
template <class Rec>
void AmountsAtLeastZero(std::vector<Rec>& list, const char* what, size_t slot, int& fixes) {
    for (auto& r : list) AtLeast(r.haveAmount, 0, what, slot, fixes);
}

}  // namespace

int SaveDocumentValidator::RepairAccount(CommonSaveData& common) {
    int fixes = 0;
    if (!PlayerCode::IsUserId(common.userID)) {
        spdlog::warn("save: the player ID is {} ({} bytes); a new one is made",
                     common.userID.empty() ? "empty" : "malformed", common.userID.size());
        // The old ID is replaced whole, never patched, so the account goes on under a different ID
        // from here.
        common.userID = PlayerCode::NewUserId();
        ++fixes;
    }
    // The nearer end of the range is taken, so 12 becomes 10 and -1 becomes 0.
    auto volume = [&](int& v, const char* what) {
        if (v >= VOLUME_MIN && v <= VOLUME_MAX) return;
        spdlog::warn("save: {} {} is out of range; {} is used", what, v, std::clamp(v, VOLUME_MIN, VOLUME_MAX));
        v = std::clamp(v, VOLUME_MIN, VOLUME_MAX);
        ++fixes;
    };
    volume(common.bgmValue, "the music volume");
    volume(common.seValue, "the sound volume");
    // NaN needs its own test: it compares false with both bounds, and std::clamp would hand it
    // back unchanged. It takes the default of a fresh CommonSaveData, while a real number goes to
    // the nearer bound, so 0 becomes 0.3.
    if (std::isnan(common.nagaoshiValue) || common.nagaoshiValue < NAGAOSHI_MIN ||
        common.nagaoshiValue > NAGAOSHI_MAX) {
        const float fixed = std::isnan(common.nagaoshiValue) ? CommonSaveData{}.nagaoshiValue
                                                             : std::clamp(common.nagaoshiValue, NAGAOSHI_MIN, NAGAOSHI_MAX);
        spdlog::warn("save: the long-press time {} is out of range; {} is used", common.nagaoshiValue, fixed);
        common.nagaoshiValue = fixed;
        ++fixes;
    }
    for (int* v : {&common.crystal, &common.freeCrystal, &common.kakinCount}) {
        if (*v < 0) {
            spdlog::warn("save: an account counter (crystals or purchases) is {}; 0 is used", *v);
            *v = 0;
            ++fixes;
        }
    }
    // kakinCount is left out here: it has a floor but no ceiling.
    for (int* v : {&common.crystal, &common.freeCrystal}) {
        if (*v > CommonSaveData::MAX_CRYSTAL_AMOUNT) {
            spdlog::warn("save: a crystal count is {}, above the {} an account holds; that is used", *v,
                         CommonSaveData::MAX_CRYSTAL_AMOUNT);
            *v = CommonSaveData::MAX_CRYSTAL_AMOUNT;
            ++fixes;
        }
    }
    return fixes;
}

int SaveDocumentValidator::Repair(CommonSaveData& common, std::vector<SaveSlot>& slots) {
    int fixes = RepairAccount(common);
    // The slot count is settled first, since the loginSlotNum check and the loop below rely on the
    // final list. Slots are cut from the end, so the kept ones hold their index.
    if (slots.size() > savelimits::MAX_SLOTS) {
        spdlog::warn("save: the document holds {} slots; only the first {} are kept", slots.size(),
                     savelimits::MAX_SLOTS);
        slots.resize(savelimits::MAX_SLOTS);
        ++fixes;
    }
    if (slots.empty()) {
        spdlog::warn("save: the document holds no slot; a new slot is made");
        SaveSlot s;
        s.slotName = "no name0";
        slots.push_back(std::move(s));
        ++fixes;
    }
    // The size is cast to int so that a negative index is not converted to a huge unsigned one.
    // With 3 slots, 0 to 2 pass and 3 becomes 0.
    if (common.loginSlotNum < 0 || common.loginSlotNum >= static_cast<int>(slots.size())) {
        spdlog::warn("save: loginSlotNum {} names no slot (of {}); slot 0 is used", common.loginSlotNum, slots.size());
        common.loginSlotNum = 0;
        ++fixes;
    }
    for (size_t si = 0; si < slots.size(); ++si) {
        SaveSlot& slot = slots[si];
        auto& hero = slot.heroData;
        AtLeast(hero.currentHp, 0, "currentHp", si, fixes);
        // The type is spelled out because the literal 0 is an int and deduction from two different
        // types would not compile.
        AtLeast<int64_t>(slot.gold, 0, "gold", si, fixes);
        AtLeast<int64_t>(slot.bankGold, 0, "bankGold", si, fixes);
        // The gold ceiling depends on entry 18 of this slot's kokuinLevelList, so it can differ
        // between slots; the bank's ceiling is the same for all of them.
        AtMost<int64_t>(slot.gold, savelimits::MaxMoneyFor(slot.kokuinLevelList[18]), "gold", si, fixes);
        AtMost<int64_t>(slot.bankGold, savelimits::MaxBankGold(), "bankGold", si, fixes);
        AtLeast<int64_t>(slot.totalExp, 0, "totalExp", si, fixes);
        AtLeast(slot.bombAmount, 0, "bombAmount", si, fixes);
        AmountsAtLeastZero(slot.sozaiSaveList, "material amount", si, fixes);
        AmountsAtLeastZero(slot.enchantSaveList, "enchant amount", si, fixes);
        AmountsAtLeastZero(slot.itemSaveList, "item amount", si, fixes);
        AmountsAtLeastZero(slot.rareItemSaveList, "rare item amount", si, fixes);
        if (hero.setDrillIndex < 0 || hero.setDrillIndex >= HeroStatusSaveData::EQUIP_SLOT_COUNT) {
            spdlog::warn("save: slot {} setDrillIndex {} is out of range; 0 is used", si, hero.setDrillIndex);
            hero.setDrillIndex = 0;
            ++fixes;
        }
        // The limit is the larger of 10 and the stored list's length: with 3 stored presets index
        // 9 still passes, and with 12 stored index 11 does too.
        const int presetLimit = std::max(MAX_ACCE_PRESETS, static_cast<int>(slot.accessoryPresetDataList.size()));
        if (hero.currentAccePresetNum < 0 || hero.currentAccePresetNum >= presetLimit) {
            spdlog::warn("save: slot {} currentAccePresetNum {} is out of range; 0 is used", si,
                         hero.currentAccePresetNum);
            hero.currentAccePresetNum = 0;
            ++fixes;
        }
        for (auto& preset : slot.accessoryPresetDataList) {
            // -1 marks an empty place, so only values below it are changed here; whether a row
            // number is too high is for RepairRows to decide.
            for (int& a : preset.acceIndexList) {
                if (a < -1) {
                    spdlog::warn("save: slot {} preset accessory {} is invalid; emptied", si, a);
                    a = -1;
                    ++fixes;
                }
            }
        }
        for (auto& drill : slot.drillSaveList) {
            if (drill.drillTableNumber < 0) {
                spdlog::warn("save: slot {} drill {} names drill row {}; row 0 is used", si, drill.uniqueId,
                             drill.drillTableNumber);
                drill.drillTableNumber = 0;
                ++fixes;
            }
            // Raising a value below -1 to -1 cannot break an ascending order, so no sort is needed
            // here, unlike in RepairRows.
            for (int& e : drill.enchantNumList) {
                if (e < -1) {
                    spdlog::warn("save: slot {} drill {} enchant slot holds {}; emptied", si, drill.uniqueId, e);
                    e = -1;
                    ++fixes;
                }
            }
        }
        // After this the list has at least a first element.
        if (slot.makeDrillAmountSyuruiList.empty()) {
            slot.makeDrillAmountSyuruiList.push_back(0);
        }
    }
    return fixes;
}

int SaveDocumentValidator::RepairRows(std::vector<SaveSlot>& slots, const TableSizes& sizes) {
    int fixes = 0;
    for (size_t si = 0; si < slots.size(); ++si) {
        SaveSlot& slot = slots[si];
        // A size of 0 counts as known: the table has no rows, so every entry of 0 or more is
        // emptied. Only a negative size skips the check.
        if (sizes.accessoryRows >= 0) {
            for (auto& preset : slot.accessoryPresetDataList) {
                for (int& a : preset.acceIndexList) {
                    if (a >= sizes.accessoryRows) {
                        spdlog::warn("save: slot {} preset names accessory row {} (of {}); emptied", si, a,
                                     sizes.accessoryRows);
                        a = -1;
                        ++fixes;
                    }
                }
            }
        }
        for (auto& drill : slot.drillSaveList) {
            // The test is > 0, not >= 0 as for the other tables, because the replacement is row 0
            // and an empty table has no such row.
            if (sizes.drillRows > 0 && drill.drillTableNumber >= sizes.drillRows) {
                spdlog::warn("save: slot {} drill {} names drill row {} (of {}); row 0 is used", si, drill.uniqueId,
                             drill.drillTableNumber, sizes.drillRows);
                drill.drillTableNumber = 0;
                ++fixes;
            }
            if (sizes.enchantRows >= 0) {
                // Emptying a high row puts -1 behind valid rows. With 100 rows, {2, 5, 900}
                // becomes {2, 5, -1} and is sorted to {-1, 2, 5}. A list without a repair keeps
                // its order.
                bool changed = false;
                for (int& e : drill.enchantNumList) {
                    if (e >= sizes.enchantRows) {
                        spdlog::warn("save: slot {} drill {} enchant slot names row {} (of {}); emptied", si,
                                     drill.uniqueId, e, sizes.enchantRows);
                        e = -1;
                        changed = true;
                        ++fixes;
                    }
                }
                // Empty slots come first, as attaching keeps them.
                if (changed) std::sort(drill.enchantNumList.begin(), drill.enchantNumList.end());
            }
        }
    }
    return fixes;
}

// The sizes are a snapshot: one taken before the tables load goes on skipping checks in
// RepairRows, so take a new one after loading.
SaveDocumentValidator::TableSizes SaveDocumentValidator::LoadedTableSizes() {
    TableSizes s;
    s.drillRows = savelimits::DrillRows();
    s.enchantRows = savelimits::EnchantRows();
    s.accessoryRows = savelimits::AccessoryRows();
    return s;
}

}  // namespace game
