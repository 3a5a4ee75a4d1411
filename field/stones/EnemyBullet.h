#pragma once
#include <cstdint>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class StoneParent;

// A projectile fired at the hero: it flies, ages and, within its hit radius of the
// hero's picture, hurts him and is gone. The firing stone is kept as its origin cell and
// its table row (never the stone's object, which may be cleared or pooled meanwhile).
class EnemyBullet : public engine::Component {
public:
    engine::Vector2Int myParent{-1, -1};
    int firingRow = -1;  // the firing stone's table row, -1 for none
    float speed = 5.0f;
    float lifeTime = 3.0f;
    float hitRadius = 0.33f;
    engine::Vector3 targetPos{};
    engine::Vector3 moveDirection{0, -1, 0};
    engine::Ref<engine::SpriteRenderer> bulletImage;

    void Update() override;

    // The damage it deals the hero (64 bits, saturating).
    virtual int64_t HitDamage() const = 0;
    // The firing stone's _atk (0 without one).
    int64_t FiringAtk() const;

    // Unit vector from `from` toward `to`; straight down when they coincide.
    static engine::Vector3 AimFrom(engine::Vector3 from, engine::Vector3 to);

protected:
    // Remembers the firing cell and row and aims at the hero's picture.
    void BindFiring(const StoneParent* stoneParent);
    void AimAtHero();
    // Homing projectiles re-aim every frame.
    virtual bool homing() const { return false; }
    // Degrees per second it spins (also while paused).
    virtual float spin() const { return 0.0f; }
};

}  // namespace game
