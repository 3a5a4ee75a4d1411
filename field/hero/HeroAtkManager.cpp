/*
 * Keeps the cells the hero is attacking as plain positions and ties them to one build of the stone
 * grid. Reading or adding targets first compares the current build's start frame with the stored
 * one and empties the list on a mismatch, so positions from an old grid are dropped before use.
 * Cell pointers are looked up only on request.
 */
#include "field/hero/HeroAtkManager.h"

#include <algorithm>

#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

namespace {
// Every new field starts a build; its start frame names the grid.
int64_t GridToken() {
    StoneManager* sm = StoneManager::Instance;
    // Without a manager this gives -2, the value gridBuild_ starts with, so nothing counts as
    // replaced yet.
    return sm ? sm->buildStartFrame() : -2;
}
}  // namespace

void HeroAtkManager::Init() { TargetStoneListInit(); }

void HeroAtkManager::TargetStoneListInit() {
    targets_.clear();
    gridBuild_ = GridToken();
}

void HeroAtkManager::CheckGrid() {
    if (GridToken() != gridBuild_) TargetStoneListInit();
}

const std::vector<engine::Vector2Int>& HeroAtkManager::targetStoneParentList() {
    CheckGrid();
    return targets_;
}

std::vector<StoneParent*> HeroAtkManager::TargetStones() {
    CheckGrid();
    std::vector<StoneParent*> out;
    StoneManager* sm = StoneManager::Instance;
    if (!sm) return out;
    for (engine::Vector2Int p : targets_) {
        if (StoneParent* c = sm->GetParent(p.x, p.y)) out.push_back(c);
    }
    return out;
}

bool HeroAtkManager::HoldsTarget(engine::Vector2Int origin) {
    CheckGrid();
    return std::find(targets_.begin(), targets_.end(), origin) != targets_.end();
}

void HeroAtkManager::AddTarget(engine::Vector2Int origin) {
    CheckGrid();
    // Duplicates are not filtered here; HoldsTarget tells a caller whether the cell is already
    // listed.
    targets_.push_back(origin);
}

}  // namespace game
