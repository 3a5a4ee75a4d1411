#pragma once
// A point on the map that places itself once the field is ready and acts when the hero
// comes near: the position is set once from the grid's width (halved, truncated) and row
// count; the action fires once per approach (the latch isHit), and leaving the range
// clears the latch. While the hero is dead nothing is near and the latch is kept.
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

class WorldPoint : public engine::Component {
public:
    bool isHit = false;

    void Update() override;

    bool placed() const { return placed_; }
    // The hero is within range of the point's measuring spot (never while dead).
    bool IsHeroNear() const;

protected:
    // Takes the point off the map (it does not exist in this state of the game).
    void Remove();
    // The position from half the width (truncated) and the row count.
    virtual engine::Vector2 PlaceAt(int halfWidth, int rows) const = 0;
    // Where the distance is measured from, relative to the position.
    virtual engine::Vector2 MeasureOffset() const { return {0.0f, 0.0f}; }
    virtual float Range() const { return 1.5f; }
    virtual void Action() = 0;

private:
    bool placed_ = false;
    bool removed_ = false;
};

}  // namespace game
