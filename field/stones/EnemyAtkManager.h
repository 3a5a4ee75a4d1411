#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class StoneParent;
class Stone_Enemy;

// The melee attack of a shown enemy or boss: while the hero stands on a cell of the
// frame around it, its timer runs and at every interval he takes _atk x 10. Lives on the
// stone's object; the stone is named by its origin cell and looked up each frame.
class EnemyAtkManager : public engine::Component {
public:
    engine::Vector2Int stoneParent{-1, -1};
    // The frame of width 1 around the stone's square, as absolute cells.
    std::vector<engine::Vector2Int> offsets;
    float timer = 0.0f;
    float actionTime = 1.0f;
    engine::Ref<Stone_Enemy> enemy;

    void ManagerInit(StoneParent& parent);
    void SetAtkSpeed(float speed);
    // The interval in seconds for a speed, in single precision.
    static float IntervalFor(float speed);
    bool IsHeroNear() const;
    void Update() override;
};

}  // namespace game
