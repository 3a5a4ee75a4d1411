/*
 * Moves a picture with the pointer inside a fixed box and can return it to the local position it
 * had on waking.
 */
#include "field/world/DragRawImage.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SoundManager.h"
#include "engine/render/PixelImage.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneField.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

void DragRawImage::Awake() { initialPosition = transform().localPosition(); }

void DragRawImage::OnDrag(const engine::PointerEventData& e) {
    engine::Vector3 p = transform().localPosition();
    // The limit applies to the resulting position, not the movement: from x = 490, a delta of 40
    // gives 510, held at 500 by default.
    p.x = std::clamp(p.x + e.delta.x * 0.5f, minX, maxX);
    p.y = std::clamp(p.y + e.delta.y * 0.5f, minY, maxY);
    transform().SetLocalPosition(p);
}

void DragRawImage::ResetPosition() { transform().SetLocalPosition(initialPosition); }

}  // namespace game
