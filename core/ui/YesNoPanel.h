#pragma once
// The yes/no dialog shown under a question in the message window. It neither pauses the
// field nor plays a sound; the back key answers no.
#include <functional>

#include "core/ui/CloseAction.h"
#include "engine/runtime/Component.h"

namespace game {

class YesNoPanel : public engine::Component {
public:
    std::function<void(int)> action;

    void PanelInit(std::function<void(int)> callback);
    void PressYes() { Answer(1); }
    void PressNo() { Answer(0); }
    // Hides the dialog and removes its back-key entry.
    void SelfClose();
    CloseAction PressNoAction();

private:
    void Answer(int value);
};

}  // namespace game
