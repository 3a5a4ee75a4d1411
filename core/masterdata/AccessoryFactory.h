#pragma once
// Maps an accessory effect number (the accessory table's row, 0 to 29) to its effect and
// applies it. Static, no instances; the effects are built once, on first use, from the rule
// table of AccessoryEffect; applying one allocates nothing.
//
// The hero's status computation calls it once for each entry of the current accessory
// preset that holds 0 or more, in entry order, after it has reset the rates and filled the
// status from the base points, the drill in hand and the artifact additions.
#include <map>

#include "core/masterdata/AccessoryEffect.h"
#include "core/masterdata/IAccessoryEffect.h"

namespace game {

struct HeroStatusValues;

class AccessoryFactory {
public:
    // Applies effect number n to the hero's status values (EffectSeams::heroStatus); a number
    // with no effect (below 0 or above 29), or no values installed, changes nothing.
    static void AddAccessory(int n);
    // The same on the given values.
    static void AddAccessory(int n, HeroStatusValues& values);

    // The effect of a number, or nullptr.
    static const AccessoryEffect* GetEffect(int n);
    // Effect number -> effect, 0 to 29.
    static const std::map<int, const IAccessoryEffect*>& GetAccessoryMap();
};

}  // namespace game
