#pragma once
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/EnemyBullet.h"

namespace game {

// A hammer: straight, 12 units a second, spinning 1000 degrees a second (also while
// paused); _atk x 10 within 1.5, or 300000 thrown by a map without a stone. Lives 5 s from
// skill 9, 50 s from the map thrower.
class HanmerBullet : public EnemyBullet {
public:
    static constexpr int64_t NO_STONE_DAMAGE = 300000;

    HanmerBullet() {
        speed = 12.0f;
        lifeTime = 50.0f;
        hitRadius = 1.5f;
    }
    void BulletInit(const StoneParent* stoneParent) { BindFiring(stoneParent); }
    // Thrown without a stone (the map thrower).
    void BulletInit() { BindFiring(nullptr); }
    int64_t HitDamage() const override {
        return firingRow < 0 ? NO_STONE_DAMAGE : EnemyAttackRules::Damage(FiringAtk(), 10);
    }

protected:
    float spin() const override { return 1000.0f; }
};

}  // namespace game
