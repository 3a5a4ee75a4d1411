/*
 * Handles hits on plain and placed blocks and what they leave behind. A hit goes to HitByHero with
 * the stone kill rate. On destruction the effects play, the drops are made according to whether
 * the block was placed, and DestroyBase and Release come last.
 */
#include "field/stones/Stone_Normal.h"

#include "core/masterdata/StoneData.h"
#include "engine/runtime/GameObject.h"
#include "core/util/DropSozaiManager.h"
#include "field/stones/StoneHitRules.h"
#include "field/stones/StoneParent.h"
#include "field/stones/StoneRewards.h"

namespace game {

void Stone_Normal::AddDamage() { HitByHero(false, &HeroHitValues::stoneKillRate); }

void Stone_Normal::DestroyStone() {
    StoneParent* p = GetMyParent();
    // A cell whose status is already above 1 returns before any drop, so it is not paid out again.
    if (!p || p->aliveStatusInt > 1) return;
    const StoneData* row = p->stoneData();
    const int category = row ? row->Category : -1;
    const bool placed = p->isPutObject;
    const int stoneRow = p->stoneIndexNum;
    const int n = p->mySize > 0 ? p->mySize : 1;
    const engine::Vector3 pos = transform().position();
    DestroyEffects(1, category == 0 ? 10 : -1);
    if (row) {
        if (placed) {
            // A placed block gives its material back and nothing else.
            const engine::Vector3 at = StoneRewards::GetMyCenterPosWithRandom(pos, n);
            // The placed block's own row names the material in Drop; gold, experience and DropItem
            // are left out, so placing and breaking a block earns nothing extra.
            if (DropSozaiManager* m = StoneRewards::DropManager()) m->CreateDropSozai({at.x, at.y}, 0, row->Drop, 1);
        } else {
            StoneRewards::DropItem(*row, stoneRow, n, pos);
            StoneRewards::DropGold();
            StoneRewards::DropExp(*row, n);
        }
    }
    DestroyBase();
    Release();
}

}  // namespace game
