/*
 * Ties the rare item rows to their file: Load() without arguments hands FilePath to the base class
 * loader.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/RareItemData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class RareItemTable : public MasterTableBase<RareItemData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - rareItem_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
