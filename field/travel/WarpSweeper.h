#pragma once
// Placed in a map whose warp records must go (the first race course): when it wakes,
// every warp record of map 100 is removed, one warp item given back for each, and the
// sweeper removes itself.
#include "engine/runtime/Component.h"

namespace game {

class WarpSweeper : public engine::Component {
public:
    static constexpr int SWEPT_MAP = 100;
    void Awake() override;
};

}  // namespace game
