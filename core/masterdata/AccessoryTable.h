/*
 * Ties AccessoryData rows to their fixed table path, so callers can load the accessory table
 * without knowing where it lies.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/AccessoryData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class AccessoryTable : public MasterTableBase<AccessoryData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - accessory_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
