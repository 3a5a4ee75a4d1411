/*
 * Walks the hero from cell to cell. targetPosition is the cell he stands on or is heading for, and
 * isMoving_ tells that a step is under way. FixedUpdate starts steps from the stick once the last
 * one has ended, and TryDoubleTapMove starts one from the facing. Both refuse edge and solid
 * cells, and a cell with a stone becomes the attack manager's target instead of a step.
 */
#include "field/hero/HeroMoveManager.h"

#include <algorithm>
#include <cmath>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "field/hero/DoubleTapDetector.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroSeams.h"
#include "field/hero/HokoriPool.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

namespace {

HeroAtkManager* Atk() {
    Hero* h = Hero::Instance();
    return h ? h->heroAtkManager.Get() : nullptr;
}
void ClearTargets() {
    if (HeroAtkManager* a = Atk()) a->TargetStoneListInit();
}
bool SpeedItemOn() {
    SaveSlot* s = FrameHooks::Slot();
    return s && s->kakinItemKouka[12] == 1;
}
// A position without a parent counts as not solid, so callers test for the edge first.
bool IsSolid(StoneManager& sm, float x, float y) {
    StoneParent* p = sm.GetParent(x, y);
    return p && p->aliveStatusInt == 3;
}
// Returns the goal itself once it is within reach, so a step never overshoots; a maxStep of 0
// leaves the position as it is.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    engine::Vector3 d = to - from;
    float dist = d.Magnitude();
    if (dist <= maxStep || dist == 0.0f) return to;
    return from + d * (maxStep / dist);
}

}  // namespace

void HeroMoveManager::Init() {
    if (HokoriPool* p = hokoriPool.Get()) p->InitializePool(this);
}

// Linear up to 600, logarithmic above. 200 gives 400 / 40 = 10, or 13 with the item; 600 gives 20
// either way because of the clamp. Above 600 the item scales the input instead of the result: 1200
// gives about 22.2, or about 23.0 with it. The result stays between 5 and 30.
float HeroMoveManager::SpeedFor(float spd, bool speedItem) {
    float v;
    if (spd <= 600.0f) {
        v = (spd + 200.0f) / 40.0f;
        if (speedItem) v = v * 1.3f;
        v = std::clamp(v, 5.0f, 20.0f);
    } else {
        const float s = speedItem ? spd * 1.3f : spd;
        const float ln = static_cast<float>(std::log(static_cast<double>(s / 600.0f)));
        v = ln * 3.107f + 20.0f;
        v = std::min(v, 30.0f);
    }
    return v;
}

// Sets the current speed too, so a step already under way changes pace at once.
void HeroMoveManager::SetMoveSpeed(float spd) {
    moveSpeed = SpeedFor(spd, SpeedItemOn());
    nowMoveSpeed = moveSpeed;
}

void HeroMoveManager::CameraFollow() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 p = cameraPoint.Get() ? cameraPoint->transform().position() : gameObject()->transform().position();
    cam->transform().SetPosition(p);
}

// Target and transform must change together, or the next FixedUpdate would pull the hero back.
// isMoving_ is left as it is: if a step was under way, the next FixedUpdate treats it as arrived
// and does the arrival work at the new place.
void HeroMoveManager::SetHeroPos(float x, float y) {
    targetPosition = {x, y, 0.0f};
    gameObject()->transform().SetPosition({x, y, 0.0f});
    CameraFollow();
    // A target of the place left behind must not be attacked from the new one.
    ClearTargets();
}

// True means that a stone blocks the cell, even if there is no attack manager to receive it. The
// target is stored under the original parent's position, so cells that share one original count as
// the same target.
bool HeroMoveManager::CheckTargetBool(float x, float y) {
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return false;
    StoneParent* cell = sm->GetParent(x, y);
    StoneParent* origin = cell ? cell->GetOriginalParent() : nullptr;
    if (!origin || !origin->GetMyStone()) {
        ClearTargets();
        return false;
    }
    HeroAtkManager* atk = Atk();
    if (!atk) return true;
    // A target already held is left untouched, so pushing on against the same stone does not
    // rebuild the list.
    if (atk->HoldsTarget(origin->originalPos)) return true;
    atk->TargetStoneListInit();
    atk->AddTarget(origin->originalPos);
    return true;
}

void HeroMoveManager::TryDoubleTapMove() {
    // At rest FixedUpdate leaves this at 0. A step started with that speed would never arrive, and
    // isMoving_ would then keep the stick from starting another.
    nowMoveSpeed = moveSpeed;
    StoneManager* sm = StoneManager::Instance();
    if (!sm) return;
    int facing = 0;
    if (Hero* h = Hero::Instance()) {
        if (HeroImageChanger* c = h->heroImageChanger.Get()) facing = c->stateNumber;
    }
    // Counts from the target, not from the hero's present position, so a call in mid-step moves
    // the goal one cell further.
    engine::Vector3 cand = targetPosition;
    switch (facing) {
        case HeroImageChanger::kDown: cand.y -= 1.0f; break;
        case HeroImageChanger::kLeft: cand.x -= 1.0f; break;
        case HeroImageChanger::kRight: cand.x += 1.0f; break;
        case HeroImageChanger::kUp: cand.y += 1.0f; break;
        default: break;
    }
    if (sm->IsEdgePosition(cand.x, cand.y)) {
        ClearTargets();
        return;
    }
    if (IsSolid(*sm, cand.x, cand.y) || CheckTargetBool(cand.x, cand.y)) return;
    engine::Vector2Int c = StoneManager::ToCell(cand.x, cand.y);
    targetPosition = {static_cast<float>(c.x), static_cast<float>(c.y), 0.0f};
    isMoving_ = true;
}

void HeroMoveManager::FixedUpdate() {
    // 1.
    StoneManager* sm = StoneManager::Instance();
    // Returning here freezes a step where it is; targetPosition and isMoving_ survive, and the
    // walk goes on once the panel closes.
    if (!sm || !sm->isStoneInited || CommonCanvas::isSomeThingPanelOpen()) return;
    FloatingJoystick* stick = Hero::Joystick();
    // A hidden stick stops all movement, but with no stick at all a step already started is still
    // carried out.
    if (stick && !stick->gameObject()->activeInHierarchy()) return;
    // 2.
    float x = 0.0f, y = 0.0f;
    if (stick) {
        x = stick->horizontal();
        y = stick->vertical();
    }
    const bool pushed = std::sqrt(x * x + y * y) > inputThreshold;
    if (pushed) {
        if (Hero* h = Hero::Instance()) {
            if (DoubleTapDetector* t = h->tapDetector.Get()) t->lastTapTime = 0.0f;
        }
    }
    // 3.
    engine::Transform& tr = gameObject()->transform();
    engine::Vector3 pos = MoveTowards(tr.position(), targetPosition, nowMoveSpeed * engine::Time::deltaTime());
    tr.SetPosition(pos);
    // 4.
    if ((pos - targetPosition).Magnitude() < 0.03f) {
        // Runs once per step, because isMoving_ is cleared right after. The stones around the new
        // place are created before the checks further down look at the neighbouring cells, and the
        // snap removes the remaining distance of up to 0.03.
        if (isMoving_) {
            HeroSeams::Call(HeroSeams::warpPointsRefresh);
            sm->CreateStonesAroundPos(pos.x, pos.y);
            tr.SetPosition(targetPosition);
            ClearTargets();
        }
        isMoving_ = false;
    }
    // 5.
    CameraFollow();
    // 6.
    if (isMoving_) return;
    // 7.
    nowMoveSpeed = pushed ? moveSpeed : 0.0f;
    // 8.
    engine::Vector3 offset{};
    // One axis per step: (0.8, 0.5) goes right, a tie goes to the vertical, and (0.2, 0.1) only
    // drops the targets. inputThreshold must not exceed 0.3, or a push could start a step while
    // nowMoveSpeed is 0.
    if (std::fabs(x) > std::fabs(y) && std::fabs(x) > 0.3f) {
        offset.x = x >= 0.0f ? gridSize : -gridSize;
    } else if (std::fabs(y) > 0.3f) {
        offset.y = y >= 0.0f ? gridSize : -gridSize;
    } else {
        ClearTargets();
        return;
    }
    // 9.
    engine::Vector3 cand = targetPosition + offset;
    if (sm->IsEdgePosition(cand.x, cand.y)) {
        ClearTargets();
        return;
    }
    // 10.
    if (IsSolid(*sm, cand.x, cand.y)) return;
    // 11.
    if (CheckTargetBool(cand.x, cand.y)) return;
    // 12.
    engine::Vector2Int c = StoneManager::ToCell(cand.x, cand.y);
    // Taken through ToCell so that the target is a whole cell again even if SetHeroPos left the
    // hero between cells. He starts towards it at the next FixedUpdate.
    targetPosition = {static_cast<float>(c.x), static_cast<float>(c.y), 0.0f};
    isMoving_ = true;
}

}  // namespace game
