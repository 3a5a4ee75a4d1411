#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Seam.h"

namespace engine {
class GameObject;
}

namespace game {

// The built-in templates of map objects: the fishing spot and the gate (a picture and a
// trigger), used when the resources name none, and the home cave's house.
class MapObjectPrefabs {
public:
    static inline const std::string FISHING_POINT = "FishingPoint";
    static inline const std::string GATE_POINT = "GatePoint";
    // The home cave's house, standing on the surface over the shaft (map 0's groundObject).
    static inline const std::string HOME_HOUSE = "HomeHouse";
    static constexpr int HOUSE_WIDTH = 7;   // cells
    static constexpr int HOUSE_HEIGHT = 5;  // cells
    // Trigger sides in cells: each covers its object's solid core and the open ring the
    // map controller clears around it, so a one-cell hero walking that ring touches it.
    static constexpr float FISHING_TRIGGER_SIDE = 7.0f;
    static constexpr float GATE_TRIGGER_SIDE = 5.0f;
    // What the gate does when the hero walks in: its owner adds it to every gate made
    // from the template (nothing while unset).
    static inline engine::Seam<void(engine::GameObject&)> gatePointBehaviour{"MapObjectPrefabs.gatePointBehaviour"};
    // Registers the templates that are not registered yet.
    static void RegisterDefaults();
};

}  // namespace game
