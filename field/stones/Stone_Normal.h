#pragma once
#include "field/stones/Stone.h"

namespace game {

// Plain blocks (Category 0 to 9 except 2) and placed material blocks; taken from and
// returned to the stone pool.
class Stone_Normal : public Stone {
public:
    void AddDamage() override;
    void DestroyStone() override;
};

}  // namespace game
