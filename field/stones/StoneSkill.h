#pragma once
// The twelve stone skills as one table of rows: five heals (by amount or by share of the
// maximum), six shooters (bursts of a projectile within a range) and the full heal on
// being shown. StoneSkill0 to StoneSkill11 are one class each (a stone carries each at
// most once), all run by the same rules from their row.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "field/stones/IStoneSkill.h"

namespace game {

class Stone;

struct StoneSkillRow {
    enum class Kind {
        Heel,
        RateHeel,
        Shoot,
        FullHp
    };
    enum class Shot {
        None,
        Bullet,
        BrewBullet,
        HanmerBullet,
        Bullet10
    };
    enum class Sound {
        None,
        FirstOfBurst,
        Every
    };
    Kind kind = Kind::Heel;
    float time = 0.0f;      // heelTime or atkTime
    long long heel = 0;     // Heel: the amount
    float heelRate = 0.0f;  // RateHeel: the share of the maximum
    Shot shot = Shot::None;
    float range = 0.0f;            // the hero within this distance of the stone's centre
    int burst = 1;                 // shots of a burst
    float pause = 0.0f;            // the timer after the last shot of a burst
    bool resetOutOfRange = false;  // out of range: timer -2, count 0
    Sound sound = Sound::None;
    // BrewBullet: speed, life, size, damage factor; HanmerBullet: life.
    float speed = 0.0f;
    float life = 0.0f;
    float size = 0.0f;
    int atkRate = 0;

    static constexpr int COUNT = 12;
    static const StoneSkillRow& Get(int number);
};

class StoneSkillBase : public engine::Component, public IStoneSkill {
public:
    engine::Ref<Stone> myStone;
    float timer = 0.0f;
    int count = 0;

    void SkillInit(Stone* stone) override;
    void Update() override;
    virtual int number() const = 0;
    const StoneSkillRow& row() const { return StoneSkillRow::Get(number()); }

private:
    void UpdateHeel(Stone& stone, const StoneSkillRow& r);
    void UpdateShoot(Stone& stone, const StoneSkillRow& r);
    void Fire(Stone& stone, const StoneSkillRow& r);
};

template <int N>
class StoneSkillOf final : public StoneSkillBase {
public:
    static_assert(N >= 0 && N < StoneSkillRow::COUNT);
    int number() const override { return N; }
};

using StoneSkill0 = StoneSkillOf<0>;
using StoneSkill1 = StoneSkillOf<1>;
using StoneSkill2 = StoneSkillOf<2>;
using StoneSkill3 = StoneSkillOf<3>;
using StoneSkill4 = StoneSkillOf<4>;
using StoneSkill5 = StoneSkillOf<5>;
using StoneSkill6 = StoneSkillOf<6>;
using StoneSkill7 = StoneSkillOf<7>;
using StoneSkill8 = StoneSkillOf<8>;
using StoneSkill9 = StoneSkillOf<9>;
using StoneSkill10 = StoneSkillOf<10>;
using StoneSkill11 = StoneSkillOf<11>;

}  // namespace game
