/*
 * Applies an accessory's level to the hero's status values by way of a constant table of rules.
 * ApplyEffect finds the hero's values, ApplyTo finds the level in the save slot, and ApplyAtLevel
 * runs the effect's rows through ApplyRule. Everything except the hit-point row adds to what the
 * values already hold, so a second call on the same values counts the accessory twice.
 */
#include "core/masterdata/AccessoryEffect.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/masterdata/EffectMath.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/HeroStatusValues.h"
#include "core/save/SaveSlot.h"

namespace game {

namespace {

using T = AccessoryTarget;
constexpr int32_t NO = AccessoryRule::NO_SET;

// The table's columns are aligned by hand.
// clang-format off
constexpr AccessoryRule kRules[] = {
//  class name             number  target                  add  multiply  cap     set
    {"AccessoryEffect000",    0, T::Health,                1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect001",    1, T::Mining,                1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect002",    2, T::Attack,                1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect003",    3, T::AttackSpeed,           1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect004",    4, T::MoveSpeed,             1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect005",    5, T::Defense,               1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect006",    6, T::Luck,                  1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect007",    7, T::Fishing,               1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect008",    8, T::AllStatus,             1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect009",    9, T::ExpRate,               0, 0.01f,    0.0f,   NO},
    {"AccessoryEffect010",   10, T::Health,                2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect011",   11, T::Mining,                2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect012",   12, T::Attack,                2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect013",   13, T::AttackSpeed,           2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect014",   14, T::MoveSpeed,             2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect015",   15, T::Defense,               2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect016",   16, T::Luck,                  2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect017",   17, T::Fishing,               2, 0.0f,     0.0f,   NO},
    {"AccessoryEffect018",   18, T::ExpRate,               0, 0.015f,   0.0f,   NO},
    {"AccessoryEffect019",   19, T::DuraRate,              0, 0.005f,   0.99f,  NO},
    {"AccessoryEffect020",   20, T::StoneKillRate,         0, 0.001f,   0.0f,   NO},
    {"AccessoryEffect021",   21, T::EnemyKillRate,         0, 0.001f,   0.0f,   NO},
    {"AccessoryEffect022",   22, T::BossKillRate,          0, 0.001f,   0.0f,   NO},
    {"AccessoryEffect023",   23, T::LastAtkBombRate,       0, 0.001f,   0.0f,   NO},
    {"AccessoryEffect024",   24, T::FishingGoldRate,       0, 0.01f,    0.0f,   NO},
    {"AccessoryEffect025",   25, T::BombDamageDecRate,     0, 0.009f,   0.0f,   NO},
    {"AccessoryEffect026",   26, T::BombAddRange,          1, 0.0f,     0.0f,   NO},
    {"AccessoryEffect027",   27, T::HitPoints,             0, 0.0f,     0.0f,   1},
    {"AccessoryEffect028",   28, T::ExpRate,               0, 0.03f,    0.0f,   NO},
    {"AccessoryEffect029",   29, T::Nothing,               0, 0.0f,     0.0f,   NO},
};
// clang-format on

float* RateTarget(HeroStatusValues& v, AccessoryTarget t) {
    // Answering nullptr for targets that are not rates is what lets ApplyRule move on to its
    // remaining cases.
    switch (t) {
        case T::ExpRate: return &v.expRate;
        case T::DuraRate: return &v.duraRate;
        case T::StoneKillRate: return &v.stoneKillRate;
        case T::EnemyKillRate: return &v.enemyKillRate;
        case T::BossKillRate: return &v.bossKillRate;
        case T::LastAtkBombRate: return &v.lastAtkBombRate;
        case T::FishingGoldRate: return &v.fishingGoldRate;
        case T::BombDamageDecRate: return &v.bombDamageDecRate;
        default: return nullptr;
    }
}

void ApplyRule(const AccessoryRule& r, HeroStatusValues& values, int level) {
    // The product is taken in 64 bits and saturated when stored. Level 3 with add 2 gives 6; rows
    // with add 0 give 0.
    const int amount = effectmath::Store(static_cast<int64_t>(level) * r.add);
    // This comparison needs the eight status targets to come first in AccessoryTarget, with
    // AllStatus straight after them. Their enum values also serve as positions in the array below,
    // so reordering the enum would send bonuses to the wrong status.
    if (r.target <= T::AllStatus) {
        // Starts at zero, so a single-status row passes 0 for the other seven entries.
        std::array<int, 8> add{};
        if (r.target == T::AllStatus) {
            add.fill(amount);
        } else {
            add[static_cast<size_t>(r.target)] = amount;
        }
        values.AddCurrentStatus(add);
    } else if (float* rate = RateTarget(values, r.target)) {
        *rate += static_cast<float>(level) * r.multiply;
        // The cap limits the whole rate, including what was there before. Effect 19 at level 200
        // adds about 1.0 to duraRate, and the result is held at 0.99.
        if (r.cap != 0.0f) *rate = std::min(*rate, r.cap);
    } else if (r.target == T::BombAddRange) {
        values.bombAddRange = effectmath::Add(values.bombAddRange, amount);
    } else if (r.target == T::HitPoints && r.set != NO) {
        // The level plays no part here, so this row takes effect even at level 0.
        values.SetCurrentHP(r.set);
    }
}

}  // namespace

// The span points at a constant array that lives as long as the program, so effects can keep parts
// of it.
std::span<const AccessoryRule> AccessoryEffect::Table() { return kRules; }

int AccessoryEffect::Level(int n) {
    SaveSlot* slot = EffectSeams::Slot();
    if (!slot || n < 0) return 0;
    auto& list = slot->accessorySaveDataList;
    // Reading a level can lengthen the save's list: asking for accessory 12 in a list of 5 grows
    // it to 13 entries. The size test comes first so that a longer list is never cut short.
    if (list.size() <= static_cast<size_t>(n)) list.resize(static_cast<size_t>(n) + 1);
    return list[static_cast<size_t>(n)].plusAmount;
}

void AccessoryEffect::ApplyAtLevel(HeroStatusValues& values, int level) const {
    // At level 0 the additive rows add nothing, though a rate row still applies its cap.
    for (const AccessoryRule& r : rules_) ApplyRule(r, values, level);
}

void AccessoryEffect::ApplyTo(HeroStatusValues& values) const { ApplyAtLevel(values, Level(Number())); }

void AccessoryEffect::ApplyEffect() const {
    // Without hero values the level is not looked up either, so the save's list does not grow.
    if (HeroStatusValues* values = EffectSeams::HeroStatus()) ApplyTo(*values);
}

}  // namespace game
