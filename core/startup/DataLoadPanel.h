#pragma once
// Fetching a save from another device by its take-over password and player ID.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

class TitleErrorPanel;

class DataLoadPanel : public engine::Component {
public:
    static constexpr size_t PASSWORD_LENGTH = 9;
    static constexpr size_t ID_LENGTH = 12;

    engine::Ref<TitleErrorPanel> errorPanel;
    engine::Ref<engine::InputField> inputField;    // the password
    engine::Ref<engine::InputField> idInputField;  // the player ID
    engine::Ref<engine::Button> loadButton;
    // The title's overlay, shown (blocking input) while the request runs.
    engine::Ref<engine::GameObject> requestOverlay;

    void PanelInit();
    void CheckPassword();
    void LoadData();
    void CallBack(int num);
    void OpenErrorDialog();
    void CloseErrorDialog();
    void StoreCheck();
    void SelfClose();
    bool requestRunning() const { return requestRunning_; }

private:
    void SetOverlay(bool on);
    bool requestRunning_ = false;
};

}  // namespace game
