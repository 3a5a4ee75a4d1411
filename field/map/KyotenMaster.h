#pragma once
#include "engine/routine/Routine.h"
#include "field/map/MapMaster.h"

namespace game {

// The controller of a base map: no depths, fishing spots, gate, warp points, super big
// stone or maze; the hero starts at (7, 2) and the 15 x 15 block at the origin is lit.
class KyotenMaster : public MapMaster {
public:
    static constexpr int BASE_BLOCK = 15;
    void Start() override;
    engine::Routine Show();
};

}  // namespace game
