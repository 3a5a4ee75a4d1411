#pragma once
// How the scripted player keeps its drills, as a player does: the digging drill (slot 0)
// and, once the bosses are next, the weapon (slot 1) are the best of their kind that he
// owns. A drill worn down under a fifth of its durability is repaired in the drill list
// when its repair (its recipe and the scrap stones) is held; one that broke leaves its
// slot empty and the best one left of that kind takes its place (a better one made
// from the materials held comes from the player's making rule after that).
#include "tools/play/PlayerHands.h"

namespace play {

class DrillCare {
public:
    explicit DrillCare(Hands& hands) : h_(hands) {}
    // One step of care for the slots 0 and (weaponsToo) 1; false when none is needed.
    bool Step(bool weaponsToo);
    // Before a trip: the drill in the slot repaired when it is down to half its durability
    // and its repair is held; false when it was not.
    bool RepairForTrip(int slot);

private:
    Hands& h_;
    double retryAt_ = 0;  // a care that did not take: not tried again before this game time
    bool Equip(int uniqueId, int slot);
    bool Repair(int uniqueId);
    void OpenDrillList();
    void CloseDrillList();
};

}  // namespace play
