/*
 * Ties the drill record type to its table path, so callers can load the drill table without
 * passing a path.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class DrillTable : public MasterTableBase<DrillData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - drill_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
