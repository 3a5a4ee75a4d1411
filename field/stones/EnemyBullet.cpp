/*
 * Moves a projectile from firing to hit or expiry. BindFiring stores the firing stone's cell and
 * row and sets the first direction; Update then ages, steers, moves and tests the distance to the
 * hero each frame. Subclasses supply the damage, homing and spin. The object must already stand at
 * its start point when it is bound, since the direction is measured from there.
 */
#include "field/stones/EnemyBullet.h"

#include <cmath>

#include "core/masterdata/StoneData.h"
#include "core/masterdata/StoneTable.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

engine::Vector3 EnemyBullet::AimFrom(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d{to.x - from.x, to.y - from.y, 0};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Made on the hero's picture: a zero vector would leave it standing on him (and
    // dividing by its length gives no direction at all), so it flies down.
    if (!(len > 1e-6f)) return {0, -1, 0};
    // An offset of (3, 4) has length 5 and becomes (0.6, 0.8), so speed alone sets the pace.
    return {d.x / len, d.y / len, 0};
}

void EnemyBullet::BindFiring(const StoneParent* stoneParent) {
    if (stoneParent) {
        myParent = stoneParent->myPos;
        firingRow = stoneParent->stoneIndexNum;
    } else {
        myParent = {-1, -1};
        firingRow = -1;
    }
    AimAtHero();
}

void EnemyBullet::AimAtHero() {
    auto hero = EnemyAttackRules::HeroImagePosition();
    // With no hero the last direction is kept, which for a new projectile is straight down.
    if (!hero) return;
    targetPos = *hero;
    moveDirection = AimFrom(transform().position(), targetPos);
}

int64_t EnemyBullet::FiringAtk() const {
    const StoneTable* t = StoneManager::stoneTable();
    // The row is checked against the table at the time of the hit, so a missing table or a row
    // outside it yields 0 and no bad read.
    if (!t || firingRow < 0 || static_cast<size_t>(firingRow) >= t->masters.size()) return 0;
    return t->masters[static_cast<size_t>(firingRow)]._atk;
}

void EnemyBullet::Update() {
    const float dt = engine::Time::deltaTime();
    if (const float s = spin(); s != 0.0f) {
        transform().SetLocalRotation(transform().localRotation() + s * dt);
    }
    // The pause check comes after the spin and before ageing, so a waiting projectile loses no
    // lifetime.
    if (EnemyAttackRules::Paused()) return;
    lifeTime -= dt;
    if (lifeTime < 0.0f) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    if (homing()) {
        // Re-aiming comes before the move, so this frame's step already follows the hero.
        AimAtHero();
        if (engine::SpriteRenderer* img = bulletImage.Get()) img->flipX = moveDirection.x < 0.0f;
    }
    engine::Vector3 p = transform().position();
    p.x += moveDirection.x * speed * dt;
    p.y += moveDirection.y * speed * dt;
    transform().SetPosition(p);
    auto hero = EnemyAttackRules::HeroImagePosition();
    if (!hero) return;
    const float dx = hero->x - p.x, dy = hero->y - p.y;
    // The test uses the position after the move and is strict: a distance equal to hitRadius is no
    // hit.
    if (std::sqrt(dx * dx + dy * dy) < hitRadius) {
        // The damage is worked out while the projectile still exists, before it is given up.
        const int64_t damage = HitDamage();
        engine::GameObject::Destroy(gameObject());
        EnemyAttackRules::HurtHeroBy(damage);
    }
}

}  // namespace game
