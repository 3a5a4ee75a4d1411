#pragma once
// The terms of use, opened from the consent dialog of the first start.
#include "engine/runtime/Component.h"

namespace game {

class KiyakuPanel : public engine::Component {
public:
    void Init();
    void SelfClose();
};

}  // namespace game
