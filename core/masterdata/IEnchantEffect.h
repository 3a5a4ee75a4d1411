#pragma once

namespace game {

class DrillSaveData;

// One enchant effect: a rule that changes the computed values or extras of the drill being
// computed (DrillSaveData::CalcAddKouka), in place.
class IEnchantEffect {
public:
    virtual ~IEnchantEffect() = default;
    virtual void ApplyEffect(DrillSaveData& dsd) const = 0;
};

}  // namespace game
