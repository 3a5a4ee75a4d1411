/*
 * Turns finger-down and finger-up into the hold flag of the linked BombContent. No bomb is dropped
 * here: BombContent's own Update reads the flag and makes the attempts. With no content linked,
 * both events are ignored.
 */
#include "field/bombs/BombTouchArea.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "field/bombs/Bomb.h"
#include "field/bombs/BombContent.h"
#include "field/stones/StoneManager.h"

namespace game {

void BombTouchArea::OnPointerDown(const engine::PointerEventData&) {
    if (BombContent* c = content.Get()) c->ButtonPush();
}

void BombTouchArea::OnPointerUp(const engine::PointerEventData&) {
    if (BombContent* c = content.Get()) c->ButtonPull();
}

}  // namespace game
