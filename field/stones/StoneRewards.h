#pragma once
// What a destroyed stone hands out: drops named by its table row (raised by the hero's
// luck), a boss's pet and experience. Written on plain inputs (the row, the hero's
// status values, the slot's values), so every kind of stone calls the same rules.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"

namespace game {

class DropSozaiManager;
class MapTresureSelector;
class SaveSlot;
class StoneData;

// The values the rewards read, taken at the moment of the destruction.
struct StoneRewardInputs {
    int luck = 0;           // hero currentStatus[6]
    int fishing = 0;        // hero currentStatus[7]
    int kokuin2Level = 0;   // artifact 2 (0 while switched off)
    int dropItemKouka = 0;  // kakinItemKouka of the Drop boost (11)
    int expItemKouka = 0;   // kakinItemKouka of the Exp boost (13)
    int rareItem0 = 0;      // held rare item 0
    int rareItem4 = 0;      // held rare item 4
    int is100Catch = 0;     // sure-capture charges left

    // The slot's values with the hero's luck and fishing.
    static StoneRewardInputs From(const SaveSlot& slot, int luck, int fishing);
};

// One drop to put on the field: kind (0 material, 1 item, 2 accessory), row, amount.
struct StoneDrop {
    int syurui = 0;
    int number = 0;
    int amount = 0;
    bool operator==(const StoneDrop&) const = default;
};

class StoneRewards {
public:
    static constexpr int BOSS_CATEGORY = 10;
    static constexpr int DROP_ITEM_KOUKA = 11;
    static constexpr int EXP_ITEM_KOUKA = 13;

    // The hero's status values (luck, fishing) for the rewards. Installed by the hero;
    // zeros when unset.
    struct HeroValues {
        int luck = 0;
        int fishing = 0;
    };
    static engine::Seam<HeroValues()> heroValues;
    // Hero.AddHeroExp (the hero applies his experience rate).
    static engine::Seam<void(int64_t)> addHeroExp;

    // b = Luck / 50 + artifact 2's level (+30 with the Drop boost at exactly 1), floats.
    static float LuckBonus(const StoneRewardInputs& in);
    // What a successful luck draw adds to the amount.
    static int LuckAddition(float b);
    // The pet draw in [0, 100] must fall below this: (Fishing / 1000 + 1) x Pet / 10000.
    static float PetThreshold(int fishing, int pet);
    // e = (2 with the Exp boost, else 1) + (rare item 4 x 0.03 + rare item 0), floats.
    static float ExpFactor(const StoneRewardInputs& in);
    // trunc(e x Exp), times n for a big stone that is not a boss; 0 when Exp < 1.
    static int64_t ExpGain(const StoneData& row, int n, const StoneRewardInputs& in);

    // The drops of a stone of side n, drawing the luck and rate draws from the engine's
    // random source. A code naming no table row gives nothing (logged).
    static std::vector<StoneDrop> RollDrops(const StoneData& row, int n, const StoneRewardInputs& in,
                                            const MapTresureSelector& tresure);
    // Whether a boss yields its pet (one draw in [0, 100]).
    static bool RollPet(const StoneData& row, const StoneRewardInputs& in);
    // A random point around the centre of the n x n stone standing at pos.
    static engine::Vector3 GetMyCenterPosWithRandom(engine::Vector3 pos, int n);

    // The operations of a destroyed stone (row stoneRow of the table, side n, object at
    // pos): pets and drops, gold (none), experience. The first form reads the hero
    // through heroValues and the current slot.
    static void DropItem(const StoneData& row, int stoneRow, int n, engine::Vector3 pos);
    static void DropItem(const StoneData& row, int stoneRow, int n, engine::Vector3 pos, const StoneRewardInputs& in);
    static void DropGold() {}
    static void DropExp(const StoneData& row, int n);
    static void DropExp(const StoneData& row, int n, const StoneRewardInputs& in);

    // The field's drop manager (null, logged by the caller, when there is none).
    static DropSozaiManager* DropManager();

    // The inputs of the current slot and hero.
    static StoneRewardInputs CurrentInputs();
};

}  // namespace game
