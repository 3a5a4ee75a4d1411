#pragma once
// The time-attack point beside the home house: it exists once the gate has been used,
// stands at (W / 2 - 5, R) and opens the course list when the hero comes within 1.5.
#include "field/world/WorldPoint.h"

namespace game {

class TimeAtkPoint : public WorldPoint {
public:
    static constexpr const char* TEMPLATE = "TimeAtkPoint";
    void Start() override;

protected:
    engine::Vector2 PlaceAt(int halfWidth, int rows) const override;
    void Action() override;
};

}  // namespace game
