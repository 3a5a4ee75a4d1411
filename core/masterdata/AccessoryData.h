#pragma once
// One row of the Accessory master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class AccessoryData : public MasterRecord<AccessoryData> {
public:
    int32_t SaveNumber = 0;
    int32_t Release = 0;
    std::string ImagePass;
    int32_t Rare = 0;
    int32_t Category = 0;
    std::string Disc;
    std::string Disc_en;
    std::string Name;
    std::string Name_en;
    int32_t MaxLevel = 0;
    int32_t SellValue = 0;
    int32_t Kouka = 0;

    static constexpr const char* kSpriteFolder = "Accessory/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& accessoryName() const;
    const std::string& accessoryDisc() const;
    void SetLocalize() const;
    // Sprite Accessory/ + ImagePass, cached once found.
    SpriteHandle AccessorySprite() const;

    static const ColumnSet<AccessoryData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
