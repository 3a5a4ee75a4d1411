#pragma once
// The loading overlay: a text whose alpha pulses from 1 to 0 and back every 0.6 s while
// the overlay is shown.
#include <string>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game {

class LoadingPanel : public engine::Component {
public:
    // The home table's key of the pulsing text.
    static constexpr const char* kTextKey = "読み込み中";
    TextSlot loadingText;
    // The text's alpha, mirrored to its widget.
    float loadingAlpha = 1.0f;
    std::function<void(float)> alphaSink;

    void PanelInit();
    void SelfClose();
    // Replaces the loading text by an error message that stays (no pulse) until the
    // overlay is opened again.
    void ShowError(const std::string& message);
    bool showsError() const { return error_; }
    void Update() override;
    bool isShown() const { return gameObject()->activeSelf(); }

private:
    void SetAlpha(float a);
    double pulseStart_ = 0.0;
    bool error_ = false;
    std::string loadingValue_;
};

}  // namespace game
