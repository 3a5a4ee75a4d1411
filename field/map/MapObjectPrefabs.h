#pragma once
#include <string>

namespace game {

// The built-in templates of map objects: the fishing spot and the gate (a picture and a
// trigger), used when the resources name none.
class MapObjectPrefabs {
public:
    static inline const std::string FISHING_POINT = "FishingPoint";
    static inline const std::string GATE_POINT = "GatePoint";
    // Registers the templates that are not registered yet.
    static void RegisterDefaults();
};

}  // namespace game
