/*
 * Opens the warp list when the hero comes within touch distance of the marker, once per visit, and
 * keeps the marker's picture turning. The isHit latch holds the list back until the hero has
 * stepped away; WarpManager can set it beforehand.
 */
#include "field/travel/WarpPoint.h"

#include <cmath>

#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/WarpSelectPanel.h"

namespace game {

void WarpPoint::ContentInit(const WarpSaveData& wsd) {
    saveHandle = wsd.handle;
    cell = wsd.setPosition;
    transform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f});
}

// Also releases the latch, but only when a living hero's known position is out of reach. At zero
// HP or without a position it returns false and leaves isHit alone.
bool WarpPoint::IsHeroNear() {
    HeroStatusManager* s = travel::HeroStatus();
    if (s && s->GetCurrentHp() <= 0) return false;
    auto& heroPos = FieldHooks::Get().heroPosition;
    auto hero = heroPos ? heroPos() : std::nullopt;
    if (!hero) return false;
    engine::Vector3 p = transform().position();
    engine::Vector2 d{hero->x - p.x, hero->y - p.y};
    if (d.Magnitude() <= TOUCH_DISTANCE) return true;
    isHit = false;
    return false;
}

void WarpPoint::FixedUpdate() {
    // IsHeroNear has to come first: tested after isHit, it would be skipped while latched and the
    // latch would never be released.
    if (IsHeroNear() && !isHit) {
        isHit = true;
        CommonCanvas* hub = travel::Hub();
        if (WarpSelectPanel* p = hub ? hub->warpSelectPanel.Get() : nullptr) {
            p->PanelInit(false);
            p->SetNormalizedPos();
        }
    }
    // The remainder keeps the angle bounded: 350 plus a step of 20 becomes 10.
    angle_ = std::fmod(angle_ + rotationSpeed * engine::Time::deltaTime(), 360.0f);
    if (engine::SpriteRenderer* r = warpImage.Get()) r->transform().SetLocalRotation(angle_);
}

}  // namespace game
