#pragma once
#include "field/stones/Stone.h"

namespace game {

// Chests (Category 2): mined like blocks, opened with a burst and their rewards.
class Stone_Tresure : public Stone {
public:
    void AddDamage() override;
    void DestroyStone() override;
};

}  // namespace game
