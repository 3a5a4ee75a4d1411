/*
 * Creates an owned drill, rolls its base values and recomputes its effective values from them. The
 * constructor finds the table row by number, fills durability and identity, then rolls.
 * CalcAddKouka starts again from the rolled values, applies the attached enchants in Category
 * order and hands the resulting levels and view size to the hooks. The enchant slots hold table
 * row numbers, with -1 for a free one, and the hooks and the chosen status of the next roll are
 * static, so they are shared between drills.
 */
#include "core/save/DrillSaveData.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <utility>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EffectMath.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/EnchantFactory.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/util/MakeHashCode.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/runtime/Math.h"

namespace game {

int DrillSaveData::addAmountSelectNumber = -1;
DrillSaveData::Hooks DrillSaveData::hooks;

namespace {

// Sorts the enchant rows of one drill by Category in the fixed steps of the drill
// computation (see CalcAddKouka).
void SortByCategory(std::array<const EnchantData*, DrillSaveData::ENCHANT_SLOT_COUNT>& rows, int count) {
    auto swapIfGreater = [&rows](size_t a, size_t b) {
        if (rows[a]->Category > rows[b]->Category) std::swap(rows[a], rows[b]);
    };
    if (count == 2) {
        swapIfGreater(0, 1);
    } else if (count == 3) {
        // The order of these three steps decides how ties end up. Rows A, B, C with categories 2,
        // 2, 1 become C, B, A, because the second step swaps A with C, so A and B trade places.
        swapIfGreater(0, 1);
        swapIfGreater(0, 2);
        swapIfGreater(1, 2);
    } else if (count >= 4) {
        for (size_t i = 1; i < static_cast<size_t>(count); ++i) {
            const EnchantData* row = rows[i];
            size_t j = i;
            // The strict comparison stops at an equal Category, so tied rows keep their slot order
            // here.
            for (; j > 0 && rows[j - 1]->Category > row->Category; --j) rows[j] = rows[j - 1];
            rows[j] = row;
        }
    }
}

}  // namespace

const DrillData* DrillSaveData::GetDrillData() const {
    const ResourcesMaster* res = ResourcesMaster::Instance();
    if (!res || !res->drillTable || drillTableNumber < 0 ||
        static_cast<size_t>(drillTableNumber) >= res->drillTable->masters.size()) {
        return nullptr;
    }
    return &res->drillTable->masters[static_cast<size_t>(drillTableNumber)];
}

SaveSlot* DrillSaveData::NowSlot() {
    SaveModel* model = SaveModel::Instance();
    // Checked first because GetNowSaveSlot returns a reference and could not report an empty slot
    // list.
    if (!model || model->saveSlots.empty()) return nullptr;
    return &model->GetNowSaveSlot();
}

DrillSaveData::DrillSaveData(int drillTableNumber_) {
    // Set before GetDrillData, which looks the row up by this field.
    drillTableNumber = drillTableNumber_;
    const DrillData* row = GetDrillData();
    if (!row) spdlog::warn("drill: drill row {} is not in the loaded drill table; base values 0", drillTableNumber);
    maxDurability = row ? row->Durability : 0;
    nowDurability = static_cast<float>(maxDurability);
    SaveSlot* slot = EffectSeams::Slot();
    uniqueId = slot ? slot->MakeUniqueDrillId() : MakeHashCode::GenerateValidHashCode();
    creationIndex = slot ? slot->makeDrillAmount : 0;
    InitializeRandomizedStatus();
}

void DrillSaveData::InitializeRandomizedStatus() {
    const SaveSlot* slot = EffectSeams::Slot();
    const bool kokuinOn = slot && slot->KokuinToggleBool[ADD_AMOUNT_KOKUIN];
    const int64_t kokuinLevel = slot ? slot->kokuinLevelList[ADD_AMOUNT_KOKUIN] : 0;
    // Drawn once before the loop, so a single status gets the bonus. A status chosen beforehand is
    // kept, and with the artifact off the choice has no effect on this roll.
    if (kokuinOn && addAmountSelectNumber == -1) addAmountSelectNumber = EffectSeams::RandomRange(0, STATUS_COUNT);

    const DrillData* row = GetDrillData();
    const std::array<int, STATUS_COUNT> base = row ? row->GetBaseStatus() : std::array<int, STATUS_COUNT>{};
    for (int i = 0; i < STATUS_COUNT; ++i) {
        // Drawn even when the value turns out to be 0, so a roll takes the same number of floats
        // from the random source whatever the row holds.
        const float r = EffectSeams::RandomRangeF(ResourcesMaster::DRILL_MIN_RATE, ResourcesMaster::DRILL_MAX_RATE);
        int64_t v = base[static_cast<size_t>(i)];
        // The bonus goes in before the random factor and is scaled with it: base 50 at level 3
        // gives 80, and a factor of 1.2 makes that 96. A base of 0 is lifted above 0 this way and
        // is then rolled too.
        if (kokuinOn && addAmountSelectNumber == i) v += 10 * kokuinLevel;
        int value;
        if (v > 0) {
            const float product = r * static_cast<float>(v);
            value = engine::math::RoundHalfEven<int>(static_cast<double>(product));
        } else {
            value = effectmath::Store(v);
        }
        drillKisoStatusList[static_cast<size_t>(i)] = value;
    }
    // Clears the choice so that it cannot carry over into the next drill created.
    addAmountSelectNumber = -1;
    calcStatusList = drillKisoStatusList;
}

void DrillSaveData::CalcAddKouka() {
    // Starting from the rolled values, and resetting the extras below, keeps repeated calls from
    // stacking enchant effects on earlier results.
    calcStatusList = drillKisoStatusList;
    if (const DrillData* row = GetDrillData()) {
        maxDurability = plusAmount != 0 ? row->AD : row->Durability;
    } else {
        spdlog::warn("drill: drill {} names drill row {}, not in the loaded drill table; its durability cap is kept",
                     uniqueId, drillTableNumber);
    }
    isNoneDestroy = false;
    lightAmount = 0;
    syurikenLevel = 0;
    seireLevel = 0;
    expAmount = 0;
    goldAmount = 0;
    addVision = 0;
    isAddHori8 = false;
    isAddHori44 = false;

    const ResourcesMaster* res = ResourcesMaster::Instance();
    const EnchantTable* table = res ? res->enchantTable.get() : nullptr;
    std::array<const EnchantData*, ENCHANT_SLOT_COUNT> rows{};
    int count = 0;
    for (int e : enchantNumList) {
        if (e < 0) continue;
        if (!table || static_cast<size_t>(e) >= table->masters.size()) {
            spdlog::warn("drill: drill {} holds enchant row {}, not in the loaded enchant table; skipped", uniqueId, e);
            continue;
        }
        // Packs the found rows at the front, so the sort and the loop after it see no gaps. Slots
        // {-1, -1, 4, 7, 9} give a count of 3 when all three rows exist.
        rows[static_cast<size_t>(count++)] = &table->masters[static_cast<size_t>(e)];
    }
    SortByCategory(rows, count);
    // Effects are selected by the row's EnchantIndex, not by the row number stored in the slot.
    for (int i = 0; i < count; ++i) EnchantFactory::AddEnchant(*this, rows[static_cast<size_t>(i)]->EnchantIndex);

    // The hooks also run when a level is 0, which is how a drill without these effects clears what
    // an earlier one showed.
    if (hooks.setReise) hooks.setReise(seireLevel);
    if (hooks.setSyuriken) hooks.setSyuriken(syurikenLevel);
    if (hooks.setCameraViewSize) {
        hooks.setCameraViewSize(static_cast<float>(BASE_VIEW_SIZE + static_cast<int64_t>(addVision)));
    }
}

std::array<int, DrillSaveData::STATUS_COUNT>& DrillSaveData::GetCalcStatusList() {
    // Recomputes on each call, so merely reading the values also resets the extras and runs the
    // hooks.
    CalcAddKouka();
    return calcStatusList;
}

bool DrillSaveData::IsSlotAvailable() const {
    for (int e : enchantNumList) {
        // Tests for exactly -1, the same value AddEnchant looks for, while GetEnchantAmount counts
        // the slots from 0 up.
        if (e == -1) return true;
    }
    return false;
}

int DrillSaveData::GetEnchantAmount() const {
    int n = 0;
    for (int e : enchantNumList) n += e >= 0 ? 1 : 0;
    return n;
}

void DrillSaveData::AddEnchant(int enchantNumber) {
    for (int& e : enchantNumList) {
        if (e == -1) {
            // Sorting afterwards moves the free slots to the front: adding 3 to {-1, -1, -1, -1,
            // 7} first gives {3, -1, -1, -1, 7}, then {-1, -1, -1, 3, 7}. Slot positions are
            // therefore not stable across calls, and duplicates are kept.
            e = enchantNumber;
            // Five values: an insertion sort, ascending.
            for (size_t i = 1; i < enchantNumList.size(); ++i) {
                const int v = enchantNumList[i];
                size_t j = i;
                for (; j > 0 && enchantNumList[j - 1] > v; --j) enchantNumList[j] = enchantNumList[j - 1];
                enchantNumList[j] = v;
            }
            return;
        }
    }
}

std::string DrillSaveData::GetDrillNickName() const {
    if (!drillName.empty()) {
        // The decoded bytes are validated before use, so text that is not UTF-8 never reaches the
        // caller and the row's name takes its place.
        if (auto bytes = engine::crypto::Base64Decode(drillName); bytes && engine::json::IsValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
            return std::string(bytes->begin(), bytes->end());
        }
        spdlog::warn("drill: the nickname of drill {} is not Base64 of UTF-8 text; the row's name is shown", uniqueId);
    }
    if (const DrillData* row = GetDrillData()) return row->drillName();
    spdlog::warn("drill: drill {} names drill row {}, not in the loaded drill table; no name", uniqueId,
                 drillTableNumber);
    return {};
}

std::string DrillSaveData::GetPlusAmountText() const {
    if (plusAmount == 0) return "";
    if (plusAmount >= 100) return "MAX";
    std::string text(1, '+');
    text += std::to_string(plusAmount);
    return text;
}

}  // namespace game
