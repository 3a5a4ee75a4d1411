#pragma once
// The guide, made from a template by a scene button, and its pages.
#include <vector>

#include "core/ui/CloseAction.h"
#include "core/ui/DiscriptionContent.h"
#include "engine/runtime/Component.h"

namespace game {

class DiscriptionsPanel : public engine::Component {
public:
    std::vector<engine::Ref<DiscriptionContent>> discriptionContents;

    void PanelInit();
    // A page button; a number outside the pages does nothing.
    void OpenButton(int contentNum);
    void SelfClose();
    CloseAction SelfCloseAction();

private:
    // Opened over a panel that had already paused the field: closing leaves that pause.
    bool setPause_ = false;
};

}  // namespace game
