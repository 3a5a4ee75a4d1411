/*
 * Moves a spirit round its parent and damages a stone on entering it. Step advances the angle,
 * places the object, looks up the cell under it and compares that cell's origin with the
 * remembered one; a hit needs a change between the two.
 */
#include "field/hero/CircularMotion.h"

#include <cmath>
#include <numbers>

#include "core/masterdata/StoneData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "field/hero/Hero.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

void CircularMotion::Start() {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (startPosition) {
        case 0: angle = 0.0f; break;
        case 1: angle = pi / 2.0f; break;
        case 2: angle = pi; break;
        case 3: angle = 3.0f * pi / 2.0f; break;
        default: break;
    }
    SetInitialPosition();
}

void CircularMotion::SetInitialPosition() { Place(); }

void CircularMotion::Place() {
    engine::GameObject* p = parent.Get();
    if (!p) return;
    const engine::Vector3 c = p->transform().position();
    const float z = transform().position().z;
    transform().SetPosition({c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius, z});
}

void CircularMotion::FixedUpdate() { Step(engine::Time::deltaTime()); }

void CircularMotion::Step(float dt) {
    StoneManager* sm = StoneManager::Instance();
    // The angle stands still too, so the spirit resumes where it stopped.
    if (CommonCanvas::isSomeThingPanelOpen() || (Hero::Instance() && Hero::Instance()->isDead) || !sm ||
        !sm->isStoneInited) {
        return;
    }
    // A falling angle turns clockwise; at speed 3 a step of 0.02 s is 0.06 radians.
    angle -= speed * dt;
    Place();
    const engine::Vector3 pos = transform().position();
    const int cx = engine::math::FloorToInt(pos.x);
    const int cy = engine::math::FloorToInt(pos.y);
    StoneParent* cell = sm->stoneParents.GetFilled(cx, cy);
    // Returns before the memory is touched, so crossing such a cell does not allow a second hit on
    // the same stone.
    if (!cell || cell->aliveStatusInt == 3) return;
    // A new field forgets the stone of the old one.
    if (grid_ != sm->buildStartFrame()) {
        grid_ = sm->buildStartFrame();
        hasCurrent_ = false;
    }
    // A stone over several cells is known by its origin, so moving between its cells is no new
    // entry.
    StoneParent* origin = cell->GetOriginalParent();
    Stone* stone = origin ? origin->myStone.Get() : nullptr;
    const bool has = stone != nullptr;
    const engine::Vector2Int at = has ? origin->myPos : engine::Vector2Int{-1, -1};
    if (has == hasCurrent_ && (!has || at == current_)) return;
    hasCurrent_ = has;
    current_ = at;
    if (!stone) return;
    const StoneData* data = origin->stoneData();
    SaveSlot* slot = FrameHooks::Slot();
    // The stone is already remembered here, so one above the story rank is not tried again until
    // the spirit has left it. Without a slot the rank counts as 0.
    if (data && data->StoneRank <= (slot ? slot->storyRank : 0)) stone->SeireDamage();
}

}  // namespace game
