/*
 * Binds the Sozai columns to their fields, supplies localized text and the sprite, and prices one
 * unit for sale. The GetCurrentValue without arguments reads the slot's bonuses and passes them to
 * the overload that does the arithmetic.
 */
#include "core/masterdata/SozaiData.h"

#include "core/masterdata/ResourcesMaster.h"
#include "engine/runtime/Math.h"

namespace game {

const ColumnSet<SozaiData>& SozaiData::Columns() {
    static const ColumnSet<SozaiData> set{
        {"SaveNumber", &SozaiData::SaveNumber},
        {"Release", &SozaiData::Release},
        {"ImagePass", &SozaiData::ImagePass},
        {"Memo", &SozaiData::Memo},
        {"SozaiRank", &SozaiData::SozaiRank},
        {"Category", &SozaiData::Category},
        {"Disc", &SozaiData::Disc},
        {"Name", &SozaiData::Name},
        {"Disc_en", &SozaiData::Disc_en},
        {"Name_en", &SozaiData::Name_en},
        {"SellValue", &SozaiData::SellValue},
    };
    return set;
}

void SozaiData::SetLocalize() const { localized_.Choose(Name, Name_en, &Disc, &Disc_en); }

const std::string& SozaiData::sozaiName() const {
    SetLocalize();
    return localized_.name;
}

const std::string& SozaiData::sozaiDisc() const {
    SetLocalize();
    return localized_.disc;
}

SpriteHandle SozaiData::SozaiSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

int64_t SozaiData::GetCurrentValue() const {
    return GetCurrentValue(MasterSeams::KokuinLevel(0), MasterSeams::RareItemAmount(1), MasterSeams::RareItemAmount(5));
}

int64_t SozaiData::GetCurrentValue(int kokuin0Level, int rareItem1, int rareItem5) const {
    // Single-precision products, truncated, as the shop has always priced them.
    float rate = static_cast<float>(kokuin0Level) / 100.0f + 1.0f;
    // This first truncation affects the result. With level 50, SellValue 15, one rare item 1 and
    // two of rare item 5, v is 22 (from 22.5), percent is 206 and the price is 45; truncating only
    // at the end would give 46.
    int64_t v = engine::math::TruncToInt<int64_t>(rate * static_cast<float>(SellValue));
    // The base of 100 leaves v unchanged when neither item is held.
    int64_t percent = static_cast<int64_t>(rareItem1) * 100 + static_cast<int64_t>(rareItem5) * 3 + 100;
    float price = static_cast<float>(v) * static_cast<float>(percent) / 100.0f;
    return engine::math::TruncToInt<int64_t>(price);
}

}  // namespace game
