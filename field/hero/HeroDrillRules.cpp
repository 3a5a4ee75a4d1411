#include "field/hero/HeroDrillRules.h"

#include "core/save/DrillSaveData.h"
#include "field/hero/HeroStatusManager.h"

namespace game {

// TODO(drills): the rules of branch "drills" (CalcAddKouka, AccessoryFactory) go here.
std::array<int, 8>& HeroDrillRules::Recompute(DrillSaveData& drill) { return drill.calcStatusList; }

void HeroDrillRules::ApplyAccessory(int /*entry*/, HeroStatusManager& /*status*/) {}

}  // namespace game
