#pragma once
// The arithmetic of a hit on a stone, on plain inputs: the kill chance's luck, the
// critical test and multiplier, the rolled amount and its repetition, the shuriken and
// spirit powers and the hit-point rate. Draws come from the engine's random source in
// the order the stone makes them.
#include <cstdint>

namespace game {

class StoneData;

// The hero's values read by a hit of his drill.
struct HeroHitValues {
    int mining = 0;
    int attack = 0;
    int luck = 0;
    float stoneKillRate = 0.0f;
    float enemyKillRate = 0.0f;
    float bossKillRate = 0.0f;
    int atkCount = 1;  // hits per attack
    bool hasDrill = false;
    int goldAmount = 0;  // the drill's gold per hit
    int expAmount = 0;   // the drill's experience per hit
    int syurikenLevel = 0;
};

// One rolled hit: the amount taken per hit and whether it was critical; `shown` is false
// when nothing is to be shown or taken (power not above the defence is shown as 0).
struct StoneHitRoll {
    int64_t amount = 0;
    bool critical = false;
};

class StoneHitRules {
public:
    // max(0, 2 x stoneLuck - heroLuck / 5) / 10 in floats (2 x stoneLuck an integer first).
    static float CalcAddKillLuck(int stoneLuck, int heroLuck);
    // The instant kill: rate not 0 and rate > a draw in [0, K + 1]. Draws only when the
    // rate is not 0.
    static bool RollKill(float rate, float k);
    // The critical test: a draw in [0, stoneLuck + 10] below heroLuck - stoneLuck.
    static bool RollCritical(int stoneLuck, int heroLuck);
    // The lower end of the critical multiplier: (artifact 11 x 3 / 100 + 1) x 19.
    static float CriticalBase(int kokuin11Level);
    // m x D truncated toward zero into 64 bits (saturating), m drawn in [9, 11] or, for a
    // critical hit, in [c, c + 2].
    static int64_t RollAmount(int64_t d, bool critical, int kokuin11Level);
    // The critical test, then the amount.
    static StoneHitRoll Roll(int64_t d, int stoneLuck, int heroLuck, int kokuin11Level);
    // amount x hits, saturating.
    static int64_t Total(int64_t amount, int hits);
    // Shuriken power by the drill's shuriken level: Attack / 10 (level 1 and others),
    // / 5 (level 2), Attack (level 3).
    static int ShurikenPower(int attack, int syurikenLevel);
    // (Mining + Attack) / 10 in floats, truncated.
    static int SeirePower(int mining, int attack);
    // A shuriken or spirit hit of this power on the row: 0 when the power is not above
    // the defence (nothing drawn); else the roll, clamped to 2^31 - 1.
    static StoneHitRoll RollSmallHit(int power, const StoneData& row, int heroLuck, int kokuin11Level);
    // hp / maxHp in floats; 0 when maxHp is 0.
    static float HpRate(int64_t hp, int64_t maxHp);
};

}  // namespace game
