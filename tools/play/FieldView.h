#pragma once
// What a player reads off the field to choose a way: read only.
#include "engine/runtime/Math.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace play {

// Whether an enemy or a boss (bossesToo) stands within two cells (the square around the
// cell).
inline bool NearFighter(game::StoneManager& sm, engine::Vector2Int c, bool bossesToo = true) {
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j) {
            game::StoneParent* p = sm.GetParent(c.x + i, c.y + j);
            game::StoneParent* o = p ? p->GetOriginalParent() : nullptr;
            if (o && o->IsStanding() && o->category() > (bossesToo ? 9 : 10)) return true;
        }
    return false;
}

}  // namespace play
