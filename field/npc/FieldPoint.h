#pragma once
// The shape every point and NPC standing on a map shares: when it starts it may remove
// itself (a gift already given, a story rank too low); otherwise a placement routine
// waits frame by frame for the field (StoneManager.isStoneInited) and sets the object's
// position once from W / 2 (the grid's width halved, truncated) and R (the grid's row
// count, map rows plus surface rows). Every frame after that a nearness test with a latch
// (isHit) fires the point's action once per approach; leaving the range clears the latch.
// While the hero is dead nothing is near and the latch is left as it was.
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

class StoneManager;

class FieldPoint : public engine::Component {
public:
    static constexpr float NEAR_DISTANCE = 1.5f;

    // Set while the hero stays within reach after the action ran; not saved.
    bool isHit = false;

    void Start() override;
    void Update() override;

    // The placement routine (started by Start unless the point removed itself).
    engine::Routine MovePoint();
    // False (latch unchanged) while the hero is dead or absent, the field is not ready or
    // the point is not placed yet; otherwise the straight-line distance (x and y) from
    // NearCenter() to the hero is compared with NearDistance(); out of reach clears isHit.
    bool IsHeroNear();
    // The point has been put at its place (or kept at its scene place).
    bool placed() const { return placed_; }

    // The field is built and shown.
    static bool FieldReady();
    // W / 2 (truncated) and R of the current grid.
    static int HalfWidth();
    static int Rows();

protected:
    // False removes the object when it starts.
    virtual bool KeepOnStart() { return true; }
    // Where the point stands once the field is ready, from W / 2 and R; nullopt keeps
    // the position the scene gave it.
    virtual std::optional<engine::Vector2> PlacePosition(int halfW, int rows) = 0;
    // Runs once on the ready field right before the position is set.
    virtual void BeforePlace(StoneManager& /*sm*/) {}
    // The point the hero's distance is measured from (default: the object's position).
    virtual engine::Vector2 NearCenter() const;
    virtual float NearDistance() const { return NEAR_DISTANCE; }
    // Checked every frame on the ready field before the nearness test: true removes the
    // object (a point whose purpose was fulfilled elsewhere).
    virtual bool RemoveNow() { return false; }
    // The point's action, run once per approach.
    virtual void OnHeroNear() = 0;

private:
    bool placed_ = false;
};

}  // namespace game
