/*
 * The map stone table: Load without arguments hands the fixed resource path to the base, which
 * keeps the rows in file order.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/MapStoneData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class MapStoneTable : public MasterTableBase<MapStoneData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - mapStone_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
