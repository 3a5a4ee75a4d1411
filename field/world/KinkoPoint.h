#pragma once
// The vault portal of the field.
#include "field/npc/FieldPoint.h"

namespace game {

// The vault portal: from story rank 6 at (W / 2 + 6, R); the hero coming within 1.5
// travels to the vault at once.
class KinkoPoint : public FieldPoint {
public:
    static constexpr const char* TEMPLATE = "VaultPortal";
    static constexpr int VAULT_MAP = 9999;

protected:
    bool KeepOnStart() override;
    std::optional<engine::Vector2> PlacePosition(int halfWidth, int rows) override;
    void OnHeroNear() override;
};

}  // namespace game
