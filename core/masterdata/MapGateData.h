#pragma once
// One row of the MapGate master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class MapGateData : public MasterRecord<MapGateData> {
public:
    int32_t MapNumber = 0;
    std::string ImagePass;
    int32_t Rank = 0;
    int32_t KoteiDrill = 0;
    int32_t NeedSozai = 0;
    std::string Name;
    std::string Name_en;

    static constexpr const char* kSpriteFolder = "StoneImage/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& mapName() const;
    void SetLocalize() const;
    // Sprite StoneImage/ + ImagePass, cached once found.
    SpriteHandle StoneSprite() const;

    static const ColumnSet<MapGateData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
