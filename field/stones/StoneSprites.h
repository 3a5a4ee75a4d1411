#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class StoneParent;

// The pictures of stone objects: a stone row's own sprite, a placed material's sprite,
// and a plain square when a picture is missing (tinted by the row so stones stay apart).
class StoneSprites {
public:
    static engine::SpritePtr ForCell(const StoneParent& cell);
    // Forgets the pictures found so far (after the sprite folder changed).
    static void ClearCache();
    // A white square of one cell (the fog and the fallback picture).
    static engine::SpritePtr White();
    // Scales the renderer's object so its sprite covers exactly one unit.
    static void FitToCell(engine::SpriteRenderer& renderer);

private:
    static engine::SpritePtr Find(const StoneParent& cell);
};

}  // namespace game
