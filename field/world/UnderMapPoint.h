#pragma once
// The under-map entrance of the field.
#include "field/npc/FieldPoint.h"

namespace game {

// The under-map entrance at the bottom of the field, (W / 2 + 0.5, 0): the hero within
// 1.2 of the spot half a cell left of it opens the under-map list.
class UnderMapPoint : public FieldPoint {
public:
    static constexpr const char* TEMPLATE = "UnderMapEntrance";

protected:
    std::optional<engine::Vector2> PlacePosition(int halfWidth, int rows) override;
    engine::Vector2 NearCenter() const override;
    float NearDistance() const override { return 1.2f; }
    void OnHeroNear() override;
};

}  // namespace game
