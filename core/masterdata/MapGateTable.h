/*
 * The map gate table: Load without arguments hands the fixed resource path to the base, which
 * throws MasterDataError if the load fails.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/MapGateData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class MapGateTable : public MasterTableBase<MapGateData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - mapGate_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
