#pragma once
// The holder of one drill equip slot.

#include "engine/runtime/Component.h"
#include "progression/drill/DrillContent.h"

namespace game {

// The holder of one equip slot.
class DrillParent : public engine::Component {
public:
    // Destroys every object under it.
    void ResetChild();
    // The cell it holds, or nullptr.
    DrillContent* Held() const;
};

}  // namespace game
