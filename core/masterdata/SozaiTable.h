/*
 * Names the file of the Sozai rows, so ResourcesMaster can load this table by calling Load()
 * without a path.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/SozaiData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class SozaiTable : public MasterTableBase<SozaiData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - sozai_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
