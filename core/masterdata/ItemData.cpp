/*
 * Binds the item columns to members by name and serves the localised name, description and sprite
 * from caches filled on first use.
 */
#include "core/masterdata/ItemData.h"

namespace game {

const ColumnSet<ItemData>& ItemData::Columns() {
    static const ColumnSet<ItemData> set{
        {"SaveNumber", &ItemData::SaveNumber},
        {"Release", &ItemData::Release},
        {"Rank", &ItemData::Rank},
        {"Name", &ItemData::Name},
        {"Disc", &ItemData::Disc},
        {"Name_en", &ItemData::Name_en},
        {"Disc_en", &ItemData::Disc_en},
        {"ImagePass", &ItemData::ImagePass},
        {"Kouka", &ItemData::Kouka},
        {"Value", &ItemData::Value},
    };
    return set;
}

// Passing both description columns makes name and description come from one reading of the locale,
// so whichever accessor runs first settles the language of both.
void ItemData::SetLocalize() const { localized_.Choose(Name, Name_en, &Disc, &Disc_en); }

const std::string& ItemData::itemName() const {
    SetLocalize();
    return localized_.name;
}

const std::string& ItemData::itemDisc() const {
    SetLocalize();
    return localized_.disc;
}

SpriteHandle ItemData::ItemSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

}  // namespace game
