#pragma once

namespace game {

// One accessory effect: a rule that adds the worn accessory's values or rates to the
// hero's status while it is computed. It reads its accessory's level from the slot in play
// and writes the hero's status values (EffectSeams).
class IAccessoryEffect {
public:
    virtual ~IAccessoryEffect() = default;
    virtual void ApplyEffect() const = 0;
};

}  // namespace game
