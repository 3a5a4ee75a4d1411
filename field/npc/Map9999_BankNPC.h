#pragma once
// The vault's banker: stands on cell (7, 10), made an indestructible block, and opens
// the bank panel after its line.
#include "field/npc/FieldPoint.h"

namespace game {

class Map9999_BankNPC : public FieldPoint {
public:
    static constexpr int BLOCK_X = 7;
    static constexpr int BLOCK_Y = 10;

    static void OpenBankPanel();

protected:
    void BeforePlace(StoneManager& sm) override;
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override;
    // Measured from the block's cell: the position less (0.5, 0.5).
    engine::Vector2 NearCenter() const override;
    void OnHeroNear() override;
};

}  // namespace game
