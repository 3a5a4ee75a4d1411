#pragma once
// The hero's movement, one cell at a time in the physics step: he glides toward his
// target cell and, once there, picks the next from the stick; walking into a stone makes
// it his attack target. The camera follows a point on the hero.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class HokoriPool;

class HeroMoveManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> cameraPoint;
    float moveSpeed = 5.0f;
    float nowMoveSpeed = 0.0f;
    engine::Ref<HokoriPool> hokoriPool;
    float inputThreshold = 0.3f;
    float gridSize = 1.0f;
    engine::Vector3 targetPosition{};

    bool isMoving() const { return isMoving_; }
    void SetIsMoving(bool m) { isMoving_ = m; }

    void Init();
    // Cells per second for a move-speed status (the speed item of the slot counted).
    void SetMoveSpeed(float spd);
    static float SpeedFor(float spd, bool speedItem);
    float GetHeroMoveSpeed() const { return moveSpeed; }
    void SetHeroPos(float x, float y);
    bool CheckTargetBool(float x, float y);
    void TryDoubleTapMove();
    void FixedUpdate() override;

    // The main camera onto the camera point (its shake offset stays the engine's).
    void CameraFollow();

private:
    bool isMoving_ = false;
};

}  // namespace game
