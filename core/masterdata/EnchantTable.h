#pragma once
#include <string>
#include <vector>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/MasterTableBase.h"

namespace game {

class EnchantTable : public MasterTableBase<EnchantData> {
public:
    using MasterTableBase::Load;  // Load(filePath) stays reachable
    static constexpr const char* FilePath = "Table/velmora - enchant_data";
    // Over released rows (Release above 0) of Rank >= low: the count of Rank == target,
    // "/", the count of all of them.
    std::string GetEnchantAmountString(int low, int target) const;
    void Load() { MasterTableBase::Load(FilePath); }
};

}  // namespace game
