#pragma once
// An NPC that only talks: its pages in Japanese or in English, one after another.
#include <string>
#include <vector>

#include "field/npc/FieldPoint.h"

namespace game {

class NormalNPC : public FieldPoint {
public:
    // From the middle of the surface's top: (setPos.x + W / 2, setPos.y + R); (0, 0)
    // keeps the place the scene gave.
    engine::Vector2 setPos{-3.5f, 0.4f};
    std::vector<std::string> talkList;
    std::vector<std::string> talkList_en;

protected:
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override;
    void OnHeroNear() override;
};

}  // namespace game
