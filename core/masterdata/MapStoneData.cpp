/*
 * Binds the map stone columns, which are all 32-bit integers, so an empty or non-numeric cell ends
 * the table's load with an error.
 */
#include "core/masterdata/MapStoneData.h"

namespace game {

const ColumnSet<MapStoneData>& MapStoneData::Columns() {
    static const ColumnSet<MapStoneData> set{
        {"MapNumber", &MapStoneData::MapNumber},
        {"Rank", &MapStoneData::Rank},
        {"StoneNumber", &MapStoneData::StoneNumber},
        {"MinDepth", &MapStoneData::MinDepth},
        {"MaxDepth", &MapStoneData::MaxDepth},
        {"SpawnRate", &MapStoneData::SpawnRate},
    };
    return set;
}

}  // namespace game
