/*
 * Takes speed, life, size and attack rate from the caller before binding the firing stone; a size
 * of 2.5 gives a hit radius of 0.5.
 */
#include "field/stones/BrewBullet.h"

#include "engine/runtime/GameObject.h"
#include "field/stones/EnemyAttackRules.h"

namespace game {

void BrewBullet::BulletInit(const StoneParent* stoneParent, float mSpeed, float life, float size, int rate) {
    speed = mSpeed;
    lifeTime = life;
    mySize = size;
    atkRate = rate;
    hitRadius = size / 5.0f;
    transform().SetLocalScale({size, size, size});
    BindFiring(stoneParent);
}

}  // namespace game
