#pragma once
// The vault's commemorative gift: 30 free crystals, once per account. It stands only
// where the account has the gift enabled (isPatch107) and has not taken it (isPatch110).
#include "field/npc/FieldPoint.h"

namespace game {

class Map9999_CrystalPresent : public FieldPoint {
public:
    static constexpr int FREE_CRYSTALS = 30;

protected:
    bool KeepOnStart() override;
    std::optional<engine::Vector2> PlacePosition(int halfW, int /*rows*/) override {
        return engine::Vector2{static_cast<float>(halfW) - 6.5f, 15.0f};
    }
    void OnHeroNear() override;
};

}  // namespace game
