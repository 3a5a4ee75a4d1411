#pragma once
// One row of the FishSozai master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class FishSozaiData : public MasterRecord<FishSozaiData> {
public:
    int32_t SaveNumber = 0;
    int32_t Release = 0;
    std::string ImagePass;
    std::string Memo;
    int32_t Size = 0;
    int32_t NeedPower = 0;
    int32_t Category = 0;
    std::string Name;
    std::string Name_en;

    static constexpr const char* kSpriteFolder = "Fish/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& fishName() const;
    void SetLocalize() const;
    // Sprite Fish/ + ImagePass, cached once found.
    SpriteHandle FishSprite() const;

    static const ColumnSet<FishSozaiData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
