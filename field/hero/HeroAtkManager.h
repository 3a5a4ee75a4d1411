#pragma once
// The hero's attack: the target list filled by movement's bump test, the interval and
// hits per attack from the attack-speed status, the timer, and the attack itself (the
// drill's pattern, the enchantments' extra lines and the blast).
#include <cstdint>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class HeroBar;
class StoneParent;

class HeroAtkManager : public engine::Component {
public:
    float actionTime = 1.0f;
    float timer = 0.0f;
    int atkCount = 1;
    // The attack-speed status last given (SetAtkSpeed).
    float atkSpeed = 0.0f;
    engine::Ref<HeroBar> atkSlider;
    // The attack animation, played by the trigger "Atk" after every attack.
    engine::Ref<engine::Animator> atkAnim;

    void Init();
    // actionTime and atkCount from the attack-speed status (single precision).
    void SetAtkSpeed(float speed);
    struct Interval {
        float actionTime;
        int atkCount;
    };
    static Interval IntervalFor(float speed);
    void TargetStoneListInit();
    int GetAtkCount() const { return atkCount; }
    // The stone covering that cell has a row whose StoneRank is at most the story rank.
    bool IsTargetStone(engine::Vector2Int cell) const;

    // The targets are origin cells, kept by position: cells live in the field's grid and
    // are looked up again each time. The list is emptied when the grid is replaced.
    const std::vector<engine::Vector2Int>& targetStoneParentList();
    // The target cells of the current grid (null entries are skipped).
    std::vector<StoneParent*> TargetStones();
    bool HoldsTarget(engine::Vector2Int origin);
    void AddTarget(engine::Vector2Int origin);
    void RemoveTarget(engine::Vector2Int origin);

    void Update() override;
    void Attack();
    // The cells one attack of pattern n from (hx, hy) facing f hits, with the drill's
    // extra lines (each cell once).
    std::vector<engine::Vector2Int> AttackCells(int n, int hx, int hy, int facing, bool hori8, bool hori44) const;

    // Attacks made so far, and the bar's value.
    int attacks() const { return attacks_; }
    float atkBarValue() const { return atkBarValue_; }

private:
    // Empties the list when the grid it was filled on has been replaced.
    void CheckGrid();
    void SetBar(float v);
    int Facing() const;
    std::vector<engine::Vector2Int> targets_;
    int64_t gridBuild_ = -2;
    int attacks_ = 0;
    float atkBarValue_ = 0.0f;
};

}  // namespace game
