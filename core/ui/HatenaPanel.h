#pragma once
// A help page opened over another panel; closing it leaves the pause of the panel
// beneath in place.
#include "core/ui/Panel.h"

namespace game {

class HatenaPanel : public Panel {
public:
    void PanelInit() override;
    void SelfClose() override;
};

}  // namespace game
