#pragma once
// The header's accessory preset bar: shown exactly while the account's setting asks for it.
#include "engine/runtime/Component.h"

namespace game {

class AccePresetParent : public engine::Component {
public:
    void ParentInit();
};

}  // namespace game
