#pragma once
// What the effect families (EnchantFactory, AccessoryFactory) and the drill record's roll
// read from systems built elsewhere. Each is a replaceable function:
// - `slot`: the slot in play. Unset, or answering nullptr, means "no slot": the roll sees
//   artifact 19 switched off and a creation index of 0, effects 111 and 112 do nothing and
//   every accessory level is 0. The game's wiring installs the save model's slot in play:
//       EffectSeams::slot = &DrillSaveData::NowSlot;   // core/save/DrillSaveData.h
// - `heroStatus`: the hero's status values the accessory effects write (HeroStatusValues,
//   owned by the hero's status manager). Unset, or nullptr: AccessoryFactory::AddAccessory(n)
//   does nothing (AddAccessory(n, values) writes the given record instead).
// - `randomRange`, `randomRangeF`: the random source of the roll and of the enchant draws;
//   by default the engine's source (engine::Random). Tests script them.
//
// The effect code reads only plain fields of the slot (its hero record, owned drills and
// accessory records); it calls no function of core/save, so this library does not link it.
#include <functional>

#include "engine/runtime/Seam.h"

namespace game {

class SaveSlot;
struct HeroStatusValues;

// ResourcesMaster.StatusType: the position of each value in every 8-value status array
// (hero status, allocated points, drill values, accessory additions).
namespace status {
inline constexpr int Health = 0;
inline constexpr int Mining = 1;
inline constexpr int Attack = 2;
inline constexpr int AttackSpeed = 3;
inline constexpr int MoveSpeed = 4;
inline constexpr int Defense = 5;
inline constexpr int Luck = 6;
inline constexpr int Fishing = 7;
inline constexpr int COUNT = 8;
}  // namespace status

class EffectSeams {
public:
    static engine::Seam<SaveSlot*()> slot;
    static engine::Seam<HeroStatusValues*()> heroStatus;
    // Integer in [min, maxExclusive) (min when maxExclusive <= min).
    static engine::Seam<int(int min, int maxExclusive)> randomRange;
    // Float in [min, maxInclusive], both ends possible.
    static engine::Seam<float(float min, float maxInclusive)> randomRangeF;

    // Wrappers applying the rules above.
    static SaveSlot* Slot() { return slot ? slot() : nullptr; }
    static HeroStatusValues* HeroStatus() { return heroStatus ? heroStatus() : nullptr; }
    static int RandomRange(int min, int maxExclusive);
    static float RandomRangeF(float min, float maxInclusive);

    // Every seam back to its default (slot and heroStatus unset, the engine's random source).
    static void ResetForTests();
};

}  // namespace game
