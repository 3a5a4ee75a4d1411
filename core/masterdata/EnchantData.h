#pragma once
// One row of the Enchant master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class EnchantData : public MasterRecord<EnchantData> {
public:
    int32_t EnchantIndex = 0;
    int32_t Release = 0;
    int32_t Rank = 0;
    int32_t Category = 0;
    int32_t Cost = 0;
    int32_t UpGrade = 0;
    std::string Name;
    std::string Disc;
    std::string Name_en;
    std::string Disc_en;

    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& enchantName() const;
    const std::string& enchantDisc() const;
    void SetLocalize() const;

    static const ColumnSet<EnchantData>& Columns();

private:
    mutable LocalizedCache localized_;
};

}  // namespace game
