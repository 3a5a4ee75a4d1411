#pragma once
// The warp markers of the map in play, on the map controller's object: one marker per
// warp record of this map, shown while the hero is within 30 cells.
#include <cstdint>
#include <vector>

#include "core/save/WarpSaveData.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class MapMaster;
class WarpPoint;

class WarpManager : public engine::Component {
public:
    static constexpr float SHOW_DISTANCE = 30.0f;
    static constexpr float SET_BLOCK_DISTANCE = 10.0f;
    static inline const char* MARKER_TEMPLATE = "WarpPoint";

    std::vector<engine::Ref<WarpPoint>> pointList;

    // The manager of the map in play (null when there is none).
    static WarpManager* Current();
    // Takes the controller's manager (made when missing) and creates its markers; the
    // map controller's warp step.
    static bool InitFor(MapMaster& map);

    void WarpPointsInit(int mapNumber);
    // False (no marker) for a record off the field's grid.
    bool SetWarpPoint(const WarpSaveData& wsd);
    void DeleteWarpPoint(uint64_t handle);
    void UpdateWarpPointActive();
    bool CheckWarpPointSetEnable() const;
    // After a jump onto a marker: its latch is set, so the list does not open again
    // until the hero steps off.
    void LatchAt(uint64_t handle);

private:
    void Prune();
};

}  // namespace game
