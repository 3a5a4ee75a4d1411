#pragma once
// One row of the Stone master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class StoneData : public MasterRecord<StoneData> {
public:
    int32_t SaveNumber = 0;
    int32_t Release = 0;
    std::string ImagePass;
    int32_t StoneRank = 0;
    int32_t Category = 0;
    int32_t NeedSozai = 0;
    int32_t StoryRank = 0;
    std::string Memo;
    std::string Name;
    std::string Name_en;
    int64_t _hp = 0;
    int32_t _atk = 0;
    int32_t _def = 0;
    int32_t _spd = 0;
    int32_t _luck = 0;
    int32_t Damage = 0;
    std::string Skills;
    int32_t Pet = 0;
    int32_t PetKouka = 0;
    int32_t Exp = 0;
    int32_t Gold = 0;
    int32_t BigDrop = 0;
    int32_t Drop = 0;
    int32_t DropRate = 0;
    int32_t SecondDrop = 0;

    static constexpr const char* kSpriteFolder = "StoneImage/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& stoneName() const;
    void SetLocalize() const;
    // Sprite StoneImage/ + ImagePass, cached once found.
    SpriteHandle StoneSprite() const;
    // Skills split at every '&' (empty parts kept), each a decimal integer; a part that
    // does not parse throws MasterDataError.
    std::vector<int> ParseSkills() const;

    static const ColumnSet<StoneData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
