/*
 * Plays a banner's fade from the time elapsed since it was last shown, rather than by adding up
 * frame steps. PanelEnable restarts the clock, so showing the banner again while it plays starts
 * the fade over.
 */
#include "core/ui/MapNameAnimation.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace game {

void MapNameAnimation::SetAlpha(float a) {
    alpha = a;
    if (alphaSink) alphaSink(a);
}

void MapNameAnimation::PanelInit(const std::string& mapName) {
    mapNameText.Set(mapName);
    PanelEnable();
}

void MapNameAnimation::PanelEnable() {
    shownAt_ = engine::Time::time();
    SetAlpha(0.0f);
    gameObject()->SetActive(true);
}

void MapNameAnimation::SelfClose() { gameObject()->SetActive(false); }

bool MapNameAnimation::isShown() const { return gameObject()->activeSelf(); }

void MapNameAnimation::Update() {
    const float t = static_cast<float>(engine::Time::time() - shownAt_);
    // Tested first, so a long frame that skips the fade-out still ends at alpha 0 with the object
    // hidden.
    if (t >= kPlaySeconds) {
        SetAlpha(0.0f);
        SelfClose();
        return;
    }
    if (t < kFadeInSeconds) {
        SetAlpha(t / kFadeInSeconds);
    } else if (t < kFadeInSeconds + kStaySeconds) {
        SetAlpha(1.0f);
    } else {
        // With 0.3 s in, 2 s stay and 0.5 s out, t = 2.55 gives 1 - 0.25 / 0.5 = 0.5.
        SetAlpha(1.0f - (t - kFadeInSeconds - kStaySeconds) / kFadeOutSeconds);
    }
}

}  // namespace game
