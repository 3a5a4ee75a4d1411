#pragma once
// The hero's attack state: the target list filled by movement's bump test, and the
// attack speed the status gives. The interval curve and the attack itself come with the
// dig loop.
#include <cstdint>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

class StoneParent;

class HeroAtkManager : public engine::Component {
public:
    float actionTime = 1.0f;
    float timer = 0.0f;
    int atkCount = 1;
    // The attack-speed status last given (SetAtkSpeed).
    float atkSpeed = 0.0f;

    void Init();
    void SetAtkSpeed(float speed) { atkSpeed = speed; }
    void TargetStoneListInit();
    int GetAtkCount() const { return atkCount; }

    // The targets are origin cells, kept by position: cells live in the field's grid and
    // are looked up again each time. The list is emptied when the grid is replaced.
    const std::vector<engine::Vector2Int>& targetStoneParentList();
    // The target cells of the current grid (null entries are skipped).
    std::vector<StoneParent*> TargetStones();
    bool HoldsTarget(engine::Vector2Int origin);
    void AddTarget(engine::Vector2Int origin);

private:
    // Empties the list when the grid it was filled on has been replaced.
    void CheckGrid();
    std::vector<engine::Vector2Int> targets_;
    int64_t gridBuild_ = -2;
};

}  // namespace game
