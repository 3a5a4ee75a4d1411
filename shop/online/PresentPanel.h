#pragma once
// The gift-code screen: a seven-character code is sent to the server, which grants free
// crystals for a valid code not used before. At most six codes are sent in one run of
// the application; codes of another length never leave the device.
#include <string>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

class PresentPanel : public Panel {
public:
    static constexpr int kMaxSends = 6;
    static constexpr size_t kCodeLength = 7;
    static constexpr size_t kMinEnabledLength = 4;  // the send button wants more than 3
    static constexpr float kDropCloseSeconds = 0.5f;
    // The caution key of a grant (the string tables give the text of the chosen language).
    static inline const std::string kGrantedKey = "プレゼント受け取り";

    engine::Ref<engine::InputField> codeField;
    engine::Ref<engine::Button> myButton;
    // Codes sent to the server since the screen was made (it lives as long as the hub).
    int count = 0;

    void PanelInit() override;
    void ChangeText();
    void PressMyButton();
    void GotData(int num);
    void SelfClose() override;

    // The caution text of a server status: 2 granted (followed, on its own line, by the
    // server's own message as it came, when there is one), 1 no such code (the server
    // answers an expired code so too), 3 already used, anything else a failed request.
    static std::string StatusText(int num, const std::string& serverMessage = {});

    // The two halves of a press, a frame after it: the code is sent when it may be (true),
    // else dropped (the field emptied; the overlay closes 0.5 s later).
    bool PressSend();
    void DropCode();

private:
    std::string Code() const;
    void EmptyField();
};

}  // namespace game
