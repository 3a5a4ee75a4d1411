#pragma once
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/EnemyBullet.h"

namespace game {

// The swelling shot of skills 6 to 8: straight, scaled to mySize; atkRate x _atk within
// mySize / 5.
class BrewBullet : public EnemyBullet {
public:
    float mySize = 1.0f;
    int atkRate = 1;

    BrewBullet() {
        speed = 2.5f;
        lifeTime = 10.0f;
    }
    void BulletInit(const StoneParent* stoneParent, float mSpeed, float life, float size, int rate);
    int64_t HitDamage() const override { return EnemyAttackRules::Damage(atkRate, FiringAtk()); }
};

}  // namespace game
