/*
 * Works out and hands over what a destroyed stone gives: drops, a boss's pet and experience.
 * CurrentInputs gathers the hero's and the slot's values into StoneRewardInputs, and the formulas
 * and rolls read only those, the table row and the side n. DropItem settles the pet first, writing
 * it to the save slot, then places the results of RollDrops through the drop manager. DropExp
 * passes the result of ExpGain to the addHeroExp hook.
 */
#include "field/stones/StoneRewards.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneData.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/util/DropSozaiManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EffectCues.h"
#include "field/map/MapMaster.h"
#include "field/map/MapTresureSelector.h"
#include "field/stones/StoneManager.h"

namespace game {

using engine::math::TruncToInt;

engine::Seam<StoneRewards::HeroValues()> StoneRewards::heroValues{"StoneRewards.heroValues"};
engine::Seam<void(int64_t)> StoneRewards::addHeroExp{"StoneRewards.addHeroExp"};

namespace {

// These values are stored in StoneDrop::syurui and also index kKinds below, so their order must
// match it.
constexpr int kSozai = 0;
constexpr int kItem = 1;
constexpr int kAccessory = 2;

template <class Table>
bool HasRow(const std::unique_ptr<Table>& table, int n) {
    return table && n >= 0 && static_cast<size_t>(n) < table->masters.size();
}

// The drop when its row exists; else nothing, with a log line naming the stone.
void Add(std::vector<StoneDrop>& out, const StoneData& stone, int syurui, int number, int amount) {
    // Without a ResourcesMaster no row can be confirmed, so the drop is refused like an unknown
    // one.
    ResourcesMaster* rm = ResourcesMaster::Instance();
    bool exists = false;
    if (rm) {
        if (syurui == kSozai) exists = HasRow(rm->sozaiTable, number);
        else if (syurui == kItem) exists = HasRow(rm->itemTable, number);
        else if (syurui == kAccessory) exists = HasRow(rm->accessoryTable, number);
    }
    if (!exists) {
        static constexpr const char* kKinds[] = {"material", "item", "accessory"};
        spdlog::warn("stone {} ({}): its drop names {} {}, which is no table row; nothing drops", stone.SaveNumber,
                     stone.Memo, kKinds[syurui], number);
        return;
    }
    out.push_back({syurui, number, amount});
}

}  // namespace

StoneRewardInputs StoneRewardInputs::From(const SaveSlot& slot, int luck, int fishing) {
    StoneRewardInputs in;
    in.luck = luck;
    in.fishing = fishing;
    in.kokuin2Level = slot.GetKokuinLevel(2);
    in.dropItemKouka = slot.kakinItemKouka[StoneRewards::DROP_ITEM_KOUKA];
    in.expItemKouka = slot.kakinItemKouka[StoneRewards::EXP_ITEM_KOUKA];
    // A slot whose list is too short for the item counts as holding none.
    auto held = [&slot](size_t n) { return n < slot.rareItemSaveList.size() ? slot.rareItemSaveList[n].haveAmount : 0; };
    in.rareItem0 = held(0);
    in.rareItem4 = held(4);
    in.is100Catch = slot.is100Catch;
    return in;
}

StoneRewardInputs StoneRewards::CurrentInputs() {
    const HeroValues hero = heroValues ? heroValues() : HeroValues{};
    // With no save loaded, the hero's values still count and the slot's stay 0.
    if (!SaveModel::Instance()) {
        StoneRewardInputs in;
        in.luck = hero.luck;
        in.fishing = hero.fishing;
        return in;
    }
    return StoneRewardInputs::From(SaveModel::Instance()->GetNowSaveSlot(), hero.luck, hero.fishing);
}

// Luck 120 with level 3 gives 2.4 + 3 = 5.4, and 35.4 with the boost. A boost value other than 1
// adds nothing.
float StoneRewards::LuckBonus(const StoneRewardInputs& in) {
    float b = static_cast<float>(in.luck) / 50.0f + static_cast<float>(in.kokuin2Level);
    if (in.dropItemKouka == 1) b += 30.0f;
    return b;
}

// Two slopes that meet at 10: b = 250 gives trunc(3.5) = 3, b = 900 gives 10 and b = 1800 gives
// 11. The cap of 100 is reached at b = 81900.
int StoneRewards::LuckAddition(float b) {
    if (b <= 900.0f) return std::min(TruncToInt(b / 100.0f + 1.0f), 10);
    return std::min(TruncToInt(b / 900.0f + 9.0f), 100);
}

float StoneRewards::PetThreshold(int fishing, int pet) {
    return (static_cast<float>(fishing) / 1000.0f + 1.0f) * static_cast<float>(pet) / 10000.0f;
}

float StoneRewards::ExpFactor(const StoneRewardInputs& in) {
    const float boost = in.expItemKouka >= 1 ? 2.0f : 1.0f;
    return boost + (static_cast<float>(in.rareItem4) * 0.03f + static_cast<float>(in.rareItem0));
}

int64_t StoneRewards::ExpGain(const StoneData& row, int n, const StoneRewardInputs& in) {
    if (row.Exp < 1) return 0;
    // Truncated before the side is applied: factor 1.3 and Exp 15 give 19, and side 3 then makes
    // 57, not 58.
    int64_t gain = TruncToInt<int64_t>(ExpFactor(in) * static_cast<float>(row.Exp));
    if (row.Category != BOSS_CATEGORY && n >= 2) gain = engine::math::SaturatingMul(gain, n);
    return gain;
}

std::vector<StoneDrop> StoneRewards::RollDrops(const StoneData& row, int n, const StoneRewardInputs& in,
                                               const MapTresureSelector& tresure) {
    std::vector<StoneDrop> out;
    const bool boss = row.Category == BOSS_CATEGORY;
    // Amounts saturate: a side of several thousand cells must not wrap the count.
    int a = boss ? 1 : TruncToInt(static_cast<double>(n) * static_cast<double>(n));
    const float b = LuckBonus(in);
    // b works as a percentage, so above 100 the draw can't fail. With side 3 and b = 35.4, a
    // success adds trunc(1.354) = 1 and makes 10.
    if (engine::Random::Range(0.0f, 100.0f) < b) a = TruncToInt(static_cast<double>(a) + LuckAddition(b));

    const int code = row.Drop;
    if (code >= 1000 && code <= 1002) {
        int pick = -1;
        int syurui = kSozai;
        int amount = a;
        if (code == 1000) {
            pick = tresure.SelectSozai();
            amount = TruncToInt(static_cast<double>(a) * 3.0);
        } else if (code == 1001) {
            pick = tresure.SelectItem();
            syurui = kItem;
        } else {
            pick = tresure.SelectAccessory();
            syurui = kAccessory;
        }
        // A pick of -1 means nothing was chosen and passes silently; other negative numbers reach
        // Add, which logs them.
        if (pick >= 0 || pick < -1) Add(out, row, syurui, pick, amount);
        return out;  // treasure codes never add the second drop
    }
    if (code >= 500 && code <= 999) {
        // DropRate counts in millionths: 250000 drops about one time in four. Code 512 means item
        // row 12, and an item comes as a single piece whatever the stone's side or the luck.
        if (engine::Random::Range(0.0f, 1000000.0f) < static_cast<float>(row.DropRate)) Add(out, row, kItem, code - 500, 1);
    } else if (code >= 0 && code <= 499) {
        if (engine::Random::Range(0.0f, 1000000.0f) < static_cast<float>(row.DropRate)) Add(out, row, kSozai, code, a);
    }
    // Needs no draw of its own and comes even when the first drop failed its rate.
    if (row.SecondDrop != -1) Add(out, row, kSozai, row.SecondDrop, 1);
    return out;
}

bool StoneRewards::RollPet(const StoneData& row, const StoneRewardInputs& in) {
    // Drawn even when a charge makes the capture sure, so the random sequence advances equally in
    // both cases.
    const float draw = engine::Random::Range(0.0f, 100.0f);
    return draw < PetThreshold(in.fishing, row.Pet) || in.is100Catch >= 1;
}

// The offset reaches one full side from the centre on each axis: with n = 2 the point lies between
// pos - 1 and pos + 3, half a side beyond the stone's edges.
engine::Vector3 StoneRewards::GetMyCenterPosWithRandom(engine::Vector3 pos, int n) {
    const float h = static_cast<float>(n) * 0.5f;
    const float u = engine::Random::Range(-2.0f, 2.0f);
    const float v = engine::Random::Range(-2.0f, 2.0f);
    return {pos.x + h + h * u, pos.y + h + h * v, 0};
}

void StoneRewards::DropItem(const StoneData& row, int stoneRow, int n, engine::Vector3 pos) {
    DropItem(row, stoneRow, n, pos, CurrentInputs());
}

void StoneRewards::DropItem(const StoneData& row, int stoneRow, int n, engine::Vector3 pos, const StoneRewardInputs& in) {
    SaveModel* save = SaveModel::Instance();
    if (row.Category == BOSS_CATEGORY && RollPet(row, in) && save) {
        SaveSlot& slot = save->GetNowSaveSlot();
        // Tested before getAmount rises below; the flag is set on a first capture only.
        if (slot.GetStoneData(stoneRow).getAmount == 0) slot.GetStoneData(stoneRow).isKouka = true;
        // A capture uses up a charge even when the draw alone would have won, and the count stops
        // at 0.
        slot.is100Catch = std::max(0, slot.is100Catch - 1);
        if (EffectCanvas* fx = EffectCanvas::Instance()) fx->ShowPetGetEffect(pos, stoneRow);
        // The pet is born where the boss stood, under the field.
        EffectCueArgs born;
        born.pos = {pos.x + 0.5f * static_cast<float>(n), pos.y + 0.5f * static_cast<float>(n), 0};
        born.size = {static_cast<float>(n), static_cast<float>(n), 1};
        EffectCues::Play(EffectCue::PetCreated, born);
        StoneSaveData& rec = slot.GetStoneData(stoneRow);
        rec.getAmount = std::min(ResourcesMaster::MAX_BOSS_AMOUNT, rec.getAmount + 1);
    }

    // Stays at its default values when there is no manager or current map.
    MapTresureSelector tresure;
    if (StoneManager* sm = StoneManager::Instance())
        if (const MapMaster* map = sm->currentMap.Get()) tresure = MapTresureSelector::Of(*map);
    const std::vector<StoneDrop> drops = RollDrops(row, n, in, tresure);
    if (drops.empty()) return;
    DropSozaiManager* manager = DropManager();
    if (!manager) {
        spdlog::warn("stone rewards: no drop manager; {} drops lost", drops.size());
        return;
    }
    for (const StoneDrop& d : drops) {
        const engine::Vector3 at = GetMyCenterPosWithRandom(pos, n);
        manager->CreateDropSozai({at.x, at.y}, d.syurui, d.number, d.amount);
    }
}

DropSozaiManager* StoneRewards::DropManager() {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    engine::GameObject* holder = rm ? rm->dropSozaiManager.Get() : nullptr;
    if (!holder) {
        // Made before the tables' owner existed: find it once and hand it over.
        holder = engine::GameObject::Find("DropSozaiManager");
        // Kept for later calls; without a ResourcesMaster the search by name runs again on the
        // next call.
        if (rm && holder) rm->dropSozaiManager = holder;
    }
    return holder ? holder->GetComponent<DropSozaiManager>() : nullptr;
}

void StoneRewards::DropExp(const StoneData& row, int n) { DropExp(row, n, CurrentInputs()); }

void StoneRewards::DropExp(const StoneData& row, int n, const StoneRewardInputs& in) {
    const int64_t gain = ExpGain(row, n, in);
    // A gain of 0 isn't passed on, and without an installed hook the experience is dropped
    // silently.
    if (gain > 0 && addHeroExp) addHeroExp(gain);
}

}  // namespace game
