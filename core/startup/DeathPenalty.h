#pragma once
// The price of dying: experience 0, the eight allocated values back to 1, the level
// reset and the status recomputed. The death panel adds the present and the death
// count; the load scene's recovery of a death left open applies only this.
namespace game {

class SaveSlot;

void ApplyDeathPenalty(SaveSlot& slot);

}  // namespace game
