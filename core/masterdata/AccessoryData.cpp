/*
 * Binds the accessory columns to fields by name and derives display text and sprite from them on
 * request. The text accessors run SetLocalize first and then return a reference into the row's own
 * cache; that cache and the sprite's are mutable, which lets const rows fill them.
 */
#include "core/masterdata/AccessoryData.h"

namespace game {

// The strings are the column names to match and the pointers say which field receives the value,
// so renaming a field does not rename its column.
const ColumnSet<AccessoryData>& AccessoryData::Columns() {
    static const ColumnSet<AccessoryData> set{
        {"SaveNumber", &AccessoryData::SaveNumber},
        {"Release", &AccessoryData::Release},
        {"ImagePass", &AccessoryData::ImagePass},
        {"Rare", &AccessoryData::Rare},
        {"Category", &AccessoryData::Category},
        {"Disc", &AccessoryData::Disc},
        {"Disc_en", &AccessoryData::Disc_en},
        {"Name", &AccessoryData::Name},
        {"Name_en", &AccessoryData::Name_en},
        {"MaxLevel", &AccessoryData::MaxLevel},
        {"SellValue", &AccessoryData::SellValue},
        {"Kouka", &AccessoryData::Kouka},
    };
    return set;
}

void AccessoryData::SetLocalize() const { localized_.Choose(Name, Name_en, &Disc, &Disc_en); }

const std::string& AccessoryData::accessoryName() const {
    SetLocalize();
    return localized_.name;
}

const std::string& AccessoryData::accessoryDisc() const {
    SetLocalize();
    return localized_.disc;
}

SpriteHandle AccessoryData::AccessorySprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

}  // namespace game
