#pragma once
// Asks for a review: its button opens this game's store page and marks the account as
// reviewed; closing destroys the panel.
#include "core/ui/Panel.h"

namespace game {

class ReviewPanel : public Panel {
public:
    using Panel::PanelInit;
    void PanelInit() override;
    void PressMyButton();
    void SelfClose() override;
};

}  // namespace game
