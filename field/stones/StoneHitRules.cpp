/*
 * Turns luck, power and defence into kill chances and damage amounts, keeping no state but the
 * engine's random source. Roll draws the critical test first and the amount second, and
 * RollSmallHit adds the defence and a 32-bit limit around it.
 */
#include "field/stones/StoneHitRules.h"

#include <algorithm>
#include <limits>

#include "core/masterdata/StoneData.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Random.h"

namespace game {

// Stone luck 30 against hero luck 100 gives 60 - 20 = 40, so 4.
float StoneHitRules::CalcAddKillLuck(int stoneLuck, int heroLuck) {
    const int64_t twice = 2LL * stoneLuck;
    const float v = static_cast<float>(twice) - static_cast<float>(heroLuck) / 5.0f;
    return std::max(0.0f, v) / 10.0f;
}

// A larger k widens the draw and lowers the chance: rate 0.5 with k = 4 succeeds about once in
// ten.
bool StoneHitRules::RollKill(float rate, float k) {
    if (rate == 0.0f) return false;
    return rate > engine::Random::Range(0.0f, k + 1.0f);
}

bool StoneHitRules::RollCritical(int stoneLuck, int heroLuck) {
    const int64_t top = static_cast<int64_t>(stoneLuck) + 10;
    // Stone luck 20 and hero luck 35 compare a draw up to 30 with 15, an even chance.
    const int64_t diff = static_cast<int64_t>(heroLuck) - stoneLuck;
    return engine::Random::Range(0.0f, static_cast<float>(top)) < static_cast<float>(diff);
}

float StoneHitRules::CriticalBase(int kokuin11Level) {
    // Level 10 gives 1.3 x 19 = 24.7.
    return (static_cast<float>(kokuin11Level) * 3.0f / 100.0f + 1.0f) * 19.0f;
}

int64_t StoneHitRules::RollAmount(int64_t d, bool critical, int kokuin11Level) {
    float m;
    if (critical) {
        const float c = CriticalBase(kokuin11Level);
        m = engine::Random::Range(c, c + 2.0f);
    } else {
        m = engine::Random::Range(9.0f, 11.0f);
    }
    // Power 70 with a multiplier of 10.5 gives 735; very large powers are rounded to float
    // precision.
    const float product = m * static_cast<float>(d);
    return engine::math::TruncToInt<int64_t>(product);
}

StoneHitRoll StoneHitRules::Roll(int64_t d, int stoneLuck, int heroLuck, int kokuin11Level) {
    StoneHitRoll r;
    r.critical = RollCritical(stoneLuck, heroLuck);
    r.amount = RollAmount(d, r.critical, kokuin11Level);
    return r;
}

int64_t StoneHitRules::Total(int64_t amount, int hits) { return engine::math::SaturatingMul(amount, hits); }

int StoneHitRules::ShurikenPower(int attack, int syurikenLevel) {
    switch (syurikenLevel) {
        case 2:
            return attack / 5;
        case 3:
            return attack;
        default:
            // Whole-number division: attack 57 gives 5 here and 11 at level 2.
            return attack / 10;
    }
}

int StoneHitRules::SeirePower(int mining, int attack) {
    // Added in 64 bits, so two large values cannot overflow.
    const float sum = static_cast<float>(static_cast<int64_t>(mining) + attack);
    return engine::math::TruncToInt<int>(sum / 10.0f);
}

StoneHitRoll StoneHitRules::RollSmallHit(int power, const StoneData& row, int heroLuck, int kokuin11Level) {
    const int64_t d = static_cast<int64_t>(power) - row._def;
    if (d <= 0) return {};
    StoneHitRoll r = Roll(d, row._luck, heroLuck, kokuin11Level);
    // These hits are 32-bit amounts: a larger roll is clamped, never wrapped (a wrapped
    // negative amount would heal the stone).
    r.amount = std::clamp<int64_t>(r.amount, 0, std::numeric_limits<int32_t>::max());
    return r;
}

float StoneHitRules::HpRate(int64_t hp, int64_t maxHp) {
    if (maxHp == 0) return 0.0f;
    return static_cast<float>(hp) / static_cast<float>(maxHp);
}

}  // namespace game
