#pragma once
// The stairs' confirmation: going home to the home cave drops the stored field of the map
// left (except the home cave's and the vault's) and saves nothing.
#include "core/ui/Panel.h"

namespace game {

class BackHomeKaidanPanel : public Panel {
public:
    void PanelInit() override;
    void PressMyButton();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
