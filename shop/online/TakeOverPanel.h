#pragma once
// The take-over issue: uploads this device's save under the player's ID and a fresh
// password, then shows both on a result screen that cannot be closed. From then on the
// save stays locked here (the load scene opens this screen and goes no further). The
// number of take-overs is limited by the account's allowance.
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
}

namespace game {

class TakeOverPanel : public Panel {
public:
    static constexpr float kEnableDelaySeconds = 5.0f;

    engine::Ref<engine::Button> takeOverButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> takeOveredPanel;
    engine::Ref<engine::GameObject> errorPanel;
    TextSlot passwordText;
    TextSlot userIdText;
    TextSlot hikitugiCountText;

    void PanelInit() override;
    void OpenTakeOveredPanel();
    void PressTakeOverButton();
    void CallBack(int num);
    void OpenErrorPanel();
    void ErrorCloseButton();
    void EnableTakeOverButton();
    void CheckTakeOvered();
    void SelfClose() override;

    // The upload is under way (the screen cannot be closed meanwhile).
    bool isUploading() const { return uploading_; }
    bool enablePending() const { return static_cast<bool>(enableRoutine_); }

private:
    CloseAction ErrorCloseAction();
    void SetButtons(bool takeOver, bool close);
    bool ResultShown() const;

    bool uploading_ = false;
    bool answered_ = false;
    engine::RoutineHandle enableRoutine_{};
};

}  // namespace game
