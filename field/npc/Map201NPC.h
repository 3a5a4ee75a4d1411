#pragma once
// The Giant Core trader of map 201: three Giant Cores (material 91) for the Giant Drill
// (drill row 80).
#include "field/npc/ExchangeNPC.h"

namespace game {

class Map201NPC : public ExchangeNPC {
public:
    static const ExchangeRow& Trade();
    const ExchangeRow& Row() const override { return Trade(); }

protected:
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override;
};

}  // namespace game
