#pragma once
// The 30 accessory effects as one table of rule rows. Effect n (the accessory table's row
// number) is the class AccessoryEffect<n> (three digits); its row carries that class name.
// With p the level of accessory n (its save record's plusAmount, 0 while not owned):
// - a status row adds add x p (64 bits, each sum saturated) to its status value, or to all
//   eight;
// - a rate row adds p x multiply, taken in single precision, to its rate, then caps the
//   rate at cap when cap is not 0 (effect 19: duraRate at most 0.99);
// - bombAddRange adds add x p;
// - a hit-point row sets the hit points to set, whatever the level (effect 27: 1).
#include <cstdint>
#include <limits>
#include <span>

#include "core/masterdata/IAccessoryEffect.h"

namespace game {

struct HeroStatusValues;

enum class AccessoryTarget : uint8_t {
    // currentStatus entries, in status order.
    Health,
    Mining,
    Attack,
    AttackSpeed,
    MoveSpeed,
    Defense,
    Luck,
    Fishing,
    AllStatus,  // all eight currentStatus entries
    ExpRate,
    DuraRate,
    StoneKillRate,
    EnemyKillRate,
    BossKillRate,
    LastAtkBombRate,
    FishingGoldRate,
    BombDamageDecRate,
    BombAddRange,
    HitPoints,
    Nothing,
};

struct AccessoryRule {
    static constexpr int32_t NO_SET = std::numeric_limits<int32_t>::min();

    const char* name;  // the effect's class name, "AccessoryEffect000" ... "AccessoryEffect029"
    int32_t number;    // the effect number (the accessory table's row)
    AccessoryTarget target;
    int32_t add;     // status or bomb range + add x level; 0 for none
    float multiply;  // rate + level x multiply; 0 for none
    float cap;       // the rate's upper bound after the addition; 0 for none
    int32_t set;     // hit points set to it; NO_SET for none
};

class AccessoryEffect final : public IAccessoryEffect {
public:
    using Rule = AccessoryRule;
    static constexpr int COUNT = 30;

    AccessoryEffect() = default;
    explicit AccessoryEffect(std::span<const AccessoryRule> rules) : rules_(rules) {}

    // Reads the level from the slot in play and writes EffectSeams::heroStatus; nothing when
    // that is unset.
    void ApplyEffect() const override;
    // Reads the level from the slot in play (growing its accessory records up to this row,
    // as the save's accessor does; 0 without a slot) and writes values.
    void ApplyTo(HeroStatusValues& values) const;
    // The rules at a given level.
    void ApplyAtLevel(HeroStatusValues& values, int level) const;

    const char* Name() const { return rules_.empty() ? "" : rules_.front().name; }
    int Number() const { return rules_.empty() ? -1 : rules_.front().number; }
    std::span<const AccessoryRule> Rules() const { return rules_; }

    // Every row, ordered by effect number.
    static std::span<const AccessoryRule> Table();
    // The level of accessory n in the slot in play; 0 without a slot.
    static int Level(int n);

private:
    std::span<const AccessoryRule> rules_;
};

}  // namespace game
