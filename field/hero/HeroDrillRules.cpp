/*
 * Forwards the hero's status computation to the drill and accessory rules, so that it depends on
 * this one place; Recompute returns a reference, not a copy.
 */
#include "field/hero/HeroDrillRules.h"

#include "core/masterdata/AccessoryFactory.h"
#include "core/masterdata/HeroStatusValues.h"
#include "core/save/DrillSaveData.h"

namespace game {

std::array<int, 8>& HeroDrillRules::Recompute(DrillSaveData& drill) { return drill.GetCalcStatusList(); }

void HeroDrillRules::ApplyAccessory(int entry, HeroStatusValues& values) { AccessoryFactory::AddAccessory(entry, values); }

}  // namespace game
