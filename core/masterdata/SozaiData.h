#pragma once
// One row of the Sozai master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class SozaiData : public MasterRecord<SozaiData> {
public:
    int32_t SaveNumber = 0;
    int32_t Release = 0;
    std::string ImagePass;
    std::string Memo;
    int32_t SozaiRank = 0;
    int32_t Category = 0;
    std::string Disc;
    std::string Name;
    std::string Disc_en;
    std::string Name_en;
    int32_t SellValue = 0;

    static constexpr const char* kSpriteFolder = "Sozai/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& sozaiName() const;
    const std::string& sozaiDisc() const;
    void SetLocalize() const;
    // Sprite Sozai/ + ImagePass, cached once found.
    SpriteHandle SozaiSprite() const;
    // Sale price of one unit, from artifact 0 and rare items 1 and 5 of the current slot.
    int64_t GetCurrentValue() const;
    // The same from given values: K = artifact 0 level, r1 and r5 = held rare items 1 and 5.
    int64_t GetCurrentValue(int kokuin0Level, int rareItem1, int rareItem5) const;

    static const ColumnSet<SozaiData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
