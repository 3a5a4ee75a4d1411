#pragma once
// One entry of the descriptions list.

#include "core/ui/CloseAction.h"
#include "engine/runtime/Component.h"

namespace game {

class DiscriptionContent : public engine::Component {
public:
    void ContentInit();
    void SelfClose();
    CloseAction SelfCloseAction();
};

}  // namespace game
