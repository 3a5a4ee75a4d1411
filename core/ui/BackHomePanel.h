#pragma once
// The quit confirmation, made from a template by the back key and destroyed on closing.
// Confirming saves (map file and document) and quits once the save is complete.
#include "core/ui/CloseAction.h"
#include "engine/runtime/Component.h"

namespace game {

class BackHomePanel : public engine::Component {
public:
    void PanelInit();
    void BackToTitle();
    void SelfClose();
    CloseAction SelfCloseAction();
    bool quitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

}  // namespace game
