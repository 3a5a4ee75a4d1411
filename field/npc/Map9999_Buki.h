#pragma once
// The vault's first sword trader: 10,000,000,000 bank gold for the Vault Keeper Sword
// (drill row 81).
#include "field/npc/ExchangeNPC.h"

namespace game {

class Map9999_Buki : public ExchangeNPC {
public:
    static const ExchangeRow& Trade();
    const ExchangeRow& Row() const override { return Trade(); }

protected:
    std::optional<engine::Vector2> PlacePosition(int halfW, int /*rows*/) override {
        return engine::Vector2{static_cast<float>(halfW) - 4.5f, 15.0f};
    }
};

}  // namespace game
