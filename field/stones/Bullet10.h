#pragma once
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/EnemyBullet.h"

namespace game {

// The homing shot of skill 10: re-aimed at the hero every frame, 2 units a second for
// 10 s; _atk x 20 within 0.6; mirrored while it flies left.
class Bullet10 : public EnemyBullet {
public:
    Bullet10() {
        speed = 2.0f;
        lifeTime = 10.0f;
        hitRadius = 0.6f;
    }
    void BulletInit(const StoneParent* stoneParent) { BindFiring(stoneParent); }
    int64_t HitDamage() const override { return EnemyAttackRules::Damage(FiringAtk(), 20); }

protected:
    bool homing() const override { return true; }
};

}  // namespace game
