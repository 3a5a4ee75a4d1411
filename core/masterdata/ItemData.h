#pragma once
// One row of the Item master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class ItemData : public MasterRecord<ItemData> {
public:
    int32_t SaveNumber = 0;
    int32_t Release = 0;
    int32_t Rank = 0;
    std::string Name;
    std::string Disc;
    std::string Name_en;
    std::string Disc_en;
    std::string ImagePass;
    int32_t Kouka = 0;
    int32_t Value = 0;

    static constexpr const char* kSpriteFolder = "Item/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& itemName() const;
    const std::string& itemDisc() const;
    void SetLocalize() const;
    // Sprite Item/ + ImagePass, cached once found.
    SpriteHandle ItemSprite() const;

    static const ColumnSet<ItemData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
