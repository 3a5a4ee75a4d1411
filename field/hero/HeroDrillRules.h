#pragma once
// Where the hero's status computation meets the drill and accessory rules of
// core/save/DrillSaveData and the accessory effects of core/masterdata.
#include <array>

namespace game {

class DrillSaveData;
struct HeroStatusValues;

struct HeroDrillRules {
    // DrillSaveData.GetCalcStatusList(): recomputes the drill's values (which also applies
    // its spirit and shuriken levels and the camera's view size) and returns them.
    static std::array<int, 8>& Recompute(DrillSaveData& drill);
    // AccessoryFactory.AddAccessory(entry): a worn accessory's additions and rates, written
    // into the status manager's record.
    static void ApplyAccessory(int entry, HeroStatusValues& values);
};

}  // namespace game
