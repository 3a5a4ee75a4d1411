#pragma once
// The time-attack point beside the home house: it exists once the gate has been used,
// stands at (W / 2 - 5, R) and opens the course list when the hero comes within 1.5.
#include "field/npc/FieldPoint.h"

namespace game {

class TimeAtkPoint : public FieldPoint {
public:
    static constexpr const char* TEMPLATE = "TimeAtkPoint";

protected:
    bool KeepOnStart() override;
    std::optional<engine::Vector2> PlacePosition(int halfWidth, int rows) override;
    void OnHeroNear() override;
};

}  // namespace game
