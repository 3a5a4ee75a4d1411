/*
 * Pulses the alpha of a text on the unscaled clock, so the pulse does not depend on the game's
 * time scale. An error stops the pulse and sets the normal text aside until PanelInit puts it
 * back.
 */
#include "core/ui/LoadingPanel.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace game {

void LoadingPanel::SetAlpha(float a) {
    loadingAlpha = a;
    if (alphaSink) alphaSink(a);
}

void LoadingPanel::PanelInit() {
    if (error_) {
        error_ = false;
        loadingText.Set(loadingValue_);
    }
    pulseStart_ = engine::Time::unscaledTime();
    SetAlpha(1.0f);
    gameObject()->SetActive(true);
}

void LoadingPanel::SelfClose() { gameObject()->SetActive(false); }

void LoadingPanel::ShowError(const std::string& message) {
    // Only the first error saves the text; a second one in a row would otherwise save the first
    // error's message as the loading text.
    if (!error_) loadingValue_ = loadingText.value;
    error_ = true;
    loadingText.Set(message);
    SetAlpha(1.0f);
    gameObject()->SetActive(true);
}

void LoadingPanel::Update() {
    if (error_) return;
    // Yo-yo: 0.6 s down to 0, 0.6 s back to 1, without end.
    const double t = std::fmod(engine::Time::unscaledTime() - pulseStart_, 1.2);
    // For example t = 0.3 gives down = 0.5, and t = 0.9 gives 2 - 1.5 = 0.5, the same alpha on the
    // way back up.
    const double down = t < 0.6 ? t / 0.6 : 2.0 - t / 0.6;
    SetAlpha(static_cast<float>(1.0 - down));
}

}  // namespace game
