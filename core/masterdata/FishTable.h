/*
 * The fish table: Load without arguments hands the fixed resource path to the base, which reads,
 * decrypts and parses the rows.
 */
#pragma once
#include <string>
#include <vector>

#include "core/masterdata/FishSozaiData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class FishTable : public MasterTableBase<FishSozaiData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - fish_data";
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
