#pragma once
// One row of the MapStone master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class MapStoneData : public MasterRecord<MapStoneData> {
public:
    int32_t MapNumber = 0;
    int32_t Rank = 0;
    int32_t StoneNumber = 0;
    int32_t MinDepth = 0;
    int32_t MaxDepth = 0;
    int32_t SpawnRate = 0;


    static const ColumnSet<MapStoneData>& Columns();
};

}  // namespace game
