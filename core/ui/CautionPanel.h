#pragma once
// The message box: a line over whatever is open. It registers with the back key but
// leaves the pause flag alone.
#include <string>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"

namespace game {

class CautionPanel : public Panel {
public:
    TextSlot cautionText;

    using Panel::PanelInit;
    void PanelInit(const std::string& str);
    void PanelIni_NoneAudio(const std::string& str);
    void SelfClose() override;
};

}  // namespace game
