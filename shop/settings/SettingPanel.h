#pragma once
// The settings screen: music and sound volume, the long-press time, the accessory preset
// bar, damage numbers and pick-up notices; a manual save, the credits, the store page and
// the privacy policy, and the entry to the take-over issue (for players who ever bought
// crystals). A plain component, not a panel: it registers with the back key itself and
// lifts the pause on closing only when nothing was paused beneath it.
#include <string>

#include "core/ui/CloseAction.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class SettingPanel : public engine::Component {
public:
    static constexpr float kSaveDelaySeconds = 0.6f;

    engine::Ref<engine::GameObject> creditPanel;
    engine::Ref<engine::GameObject> otherGamePanel;
    engine::Ref<engine::Slider> bgmSlider;
    engine::Ref<engine::Slider> seSlider;
    engine::Ref<engine::Slider> nagaoshiButtonSlider;
    engine::Ref<engine::Toggle> acceToggle;
    engine::Ref<engine::Toggle> damageToggle;
    engine::Ref<engine::Toggle> showItemToggle;
    engine::Ref<engine::GameObject> hikitugiButton;
    bool isAlready = false;
    // The last non-zero answer of the take-over availability check; -1 until one came.
    int gettrans = -1;

    void PanelInit();
    void SelfClose();
    void SetBGMVolume();
    void SetSEVolume();
    void SetNagaoshiButtonSlider();
    void ChangeAcceToggle();
    void ChangeDamageToggle();
    void ChangeItemToggle();
    void OpenCreditButton();
    void CloseCreditButton();
    void OpenStore(const std::string& url);
    void PressNewTransButton();
    void Callback(int transNum);
    void MySave();

    bool isShown() const { return gameObject()->activeSelf(); }

private:
    CloseAction Action(const char* operation, void (SettingPanel::*fn)());
};

}  // namespace game
