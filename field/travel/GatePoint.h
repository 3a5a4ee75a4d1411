#pragma once
// The gate of the home cave: the hero walking into it opens the gate panel. It stands on
// the map controller's gate template; the hero entering the map on its ring (the return
// position of the gate maps) does not open it, since the field is not ready then.
#include "engine/runtime/Component.h"

namespace game {

class GatePoint : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
