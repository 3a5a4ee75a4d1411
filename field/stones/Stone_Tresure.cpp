/*
 * Handles hits on a chest and its opening. A hit goes to the shared HitByHero with no kill rate;
 * DestroyStone then plays the burst, drops the rewards and only afterwards destroys the base and
 * releases the stone.
 */
#include "field/stones/Stone_Tresure.h"

#include "core/masterdata/StoneData.h"
#include "engine/runtime/GameObject.h"
#include "field/effects/EffectCanvas.h"
#include "field/stones/StoneParent.h"
#include "field/stones/StoneRewards.h"

namespace game {

void Stone_Tresure::AddDamage() { HitByHero(false, nullptr); }

void Stone_Tresure::DestroyStone() {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt > 1) return;
    const StoneData* row = p->stoneData();
    const int stoneRow = p->stoneIndexNum;
    const int n = p->mySize > 0 ? p->mySize : 1;
    const engine::Vector3 pos = transform().position();
    // The burst starts at the picture's position, or at the stone's centre if there is no picture.
    const engine::Vector3 burst = stoneImage ? stoneImage->transform().position() : GetMyCenterPos();
    DestroyEffects(5, 11);
    // The last argument grows with the chest: 6 for size 1, 12 for size 2.
    if (EffectCanvas* fx = EffectCanvas::Instance()) fx->ShowTresureOpenEffect(burst.x, burst.y, n * 6);
    if (row) {
        StoneRewards::DropItem(*row, stoneRow, n, pos);
        StoneRewards::DropGold();
        StoneRewards::DropExp(*row, n);
    }
    DestroyBase();
    Release();
}

}  // namespace game
