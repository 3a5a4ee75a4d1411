#pragma once
// The message window: NPC talk in pages (one per tap), or a single message that cannot
// be dismissed during its first 0.5 s. It hides the movement joystick while shown and
// runs a stored action once when it closes. It does not pause the field.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game {

class TextWindowPanel : public engine::Component {
public:
    TextSlot talkText;
    TextSlot msgText;
    FlagSlot talkTextShown;
    FlagSlot msgTextShown;
    engine::Ref<engine::GameObject> textBG;
    FlagSlot myButtonInteractable;
    std::vector<std::string> gotTalkList;
    int count = 0;
    std::function<void()> myCallBack;

    void TextInit();
    void WindowAnim();
    void ShowText(const std::string& talkString);
    void ShowText(const std::vector<std::string>& talkList);
    void ShowText_CallBack(const std::string& talkString, std::function<void()> callback);
    void ShowText_CallBack(const std::vector<std::string>& talkList, std::function<void()> callback);
    void ShowMsgText(const std::string& msg);
    void ShowMsgText_noSound(const std::string& msg);
    // A tap on the window (ignored while the window's button is locked).
    void PressBoxButton();
    void EnableButton() { myButtonInteractable.Set(true); }
    void SelfClose();

    bool isShown() const { return gameObject()->activeSelf(); }
    bool talkMode() const { return talkTextShown.value; }

private:
    void ShowMessage(const std::string& msg, bool sound);
    void ShowPage(int index);
    static engine::Routine UnlockLater(engine::Ref<TextWindowPanel> self);
    static engine::Routine Punch(engine::Ref<engine::GameObject> target, float amount, float seconds, int vibrato);
    engine::RoutineHandle unlock_{};
    engine::RoutineHandle punch_{};
};

}  // namespace game
