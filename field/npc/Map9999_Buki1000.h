#pragma once
// The vault's second sword trader: 100,000,000,000 bank gold for the Tycoon Sword
// (drill row 82).
#include "field/npc/ExchangeNPC.h"

namespace game {

class Map9999_Buki1000 : public ExchangeNPC {
public:
    static const ExchangeRow& Trade();
    const ExchangeRow& Row() const override { return Trade(); }

protected:
    std::optional<engine::Vector2> PlacePosition(int halfW, int /*rows*/) override {
        return engine::Vector2{static_cast<float>(halfW) + 4.5f, 15.0f};
    }
};

}  // namespace game
