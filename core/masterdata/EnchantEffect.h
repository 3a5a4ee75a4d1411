#pragma once
// The 140 enchant effects as one table of rule rows. Effect n is the class EnchantEffect<n>
// (three digits); its rows carry that class name and are applied in table order. Each row
// is one step on one target: add, multiply, set, or add a share of the other equipped
// drills' values (effects 111 and 112). Every step is computed wide and stored through the
// saturating conversion:
// - add k: value + k in 64 bits, saturated to 32;
// - multiply by f: the value as a float times the float f in single precision, truncated
//   toward zero (1.15 x 100 gives 115, where double precision would give 114);
// - set k: the value becomes k (a flag becomes true); a later set wins, even when smaller;
// - share s: only on the drill in hand, for each other drill of the equip slots (slot
//   order, empty slots and the drill itself skipped): value j += other's value j x s / 1000
//   in 64 bits, the division truncating toward zero; the others' values are read as their
//   own last computation left them.
#include <cstdint>
#include <limits>
#include <span>

#include "core/masterdata/IEnchantEffect.h"

namespace game {

enum class EnchantTarget : uint8_t {
    // calcStatusList entries, in status order.
    Health,
    Mining,
    Attack,
    AttackSpeed,
    MoveSpeed,
    Defense,
    Luck,
    Fishing,
    AllStatus,  // all eight calcStatusList entries, in status order
    MaxDurability,
    NoneDestroy,  // flag
    LightAmount,
    SeireLevel,
    SyurikenLevel,
    ExpAmount,
    GoldAmount,
    AddVision,
    AddHori8,   // flag
    AddHori44,  // flag
    Nothing,    // the effect only occupies a slot
};

struct EnchantRule {
    static constexpr int32_t NO_SET = std::numeric_limits<int32_t>::min();

    const char* name;  // the effect's class name, "EnchantEffect000" ... "EnchantEffect139"
    int32_t number;    // the effect number (EnchantData::EnchantIndex)
    EnchantTarget target;
    int32_t add;     // added to the target; 0 for none
    float multiply;  // the target is multiplied by it; 0 for none
    int32_t set;     // the target is set to it (a flag to true); NO_SET for none
    int32_t share;   // per mille of the other equipped drills' values; 0 for none
};

// One effect number: its consecutive rows of the table.
class EnchantEffect final : public IEnchantEffect {
public:
    using Rule = EnchantRule;
    static constexpr int COUNT = 140;

    EnchantEffect() = default;
    explicit EnchantEffect(std::span<const EnchantRule> rules) : rules_(rules) {}

    void ApplyEffect(DrillSaveData& dsd) const override;
    // The class name of the effect ("EnchantEffect046"); empty for an effect with no rows.
    const char* Name() const { return rules_.empty() ? "" : rules_.front().name; }
    int Number() const { return rules_.empty() ? -1 : rules_.front().number; }
    std::span<const EnchantRule> Rules() const { return rules_; }

    // Every row of every effect, ordered by effect number.
    static std::span<const EnchantRule> Table();
    // Applies one row to dsd.
    static void ApplyRule(const EnchantRule& rule, DrillSaveData& dsd);

private:
    std::span<const EnchantRule> rules_;
};

}  // namespace game
