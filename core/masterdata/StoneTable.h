#pragma once
#include <string>
#include <vector>

#include "core/masterdata/StoneData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class StoneTable : public MasterTableBase<StoneData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - stone_data";
    // Row numbers of the boss rows (Category 10), ascending; rebuilt by Load().
    std::vector<int> bossNumberList;
    // Loads the file, then rebuilds bossNumberList.
    void Load();
    void RebuildBossList();
};

}  // namespace game
