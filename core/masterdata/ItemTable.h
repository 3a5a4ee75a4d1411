/*
 * The item table: Load without arguments hands the fixed resource path to the base, which replaces
 * masters with the rows read.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/ItemData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class ItemTable : public MasterTableBase<ItemData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - item_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
