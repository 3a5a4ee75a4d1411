#pragma once
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/EnemyBullet.h"

namespace game {

// The red shot of skill 5: straight, 5 units a second for 3 s; _atk x 5 within 0.33.
class Bullet : public EnemyBullet {
public:
    Bullet() {
        speed = 5.0f;
        lifeTime = 3.0f;
        hitRadius = 0.33f;
    }
    void BulletInit(const StoneParent* stoneParent) { BindFiring(stoneParent); }
    int64_t HitDamage() const override { return EnemyAttackRules::Damage(FiringAtk(), 5); }
};

}  // namespace game
