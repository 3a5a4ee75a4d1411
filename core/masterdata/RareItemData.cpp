/*
 * Binds the rare item columns to their fields and supplies the row's display text and sprite. Both
 * text getters run SetLocalize first, so the reference they return points into a cache that has
 * already been filled.
 */
#include "core/masterdata/RareItemData.h"

namespace game {

const ColumnSet<RareItemData>& RareItemData::Columns() {
    // Built once, on the first call; the returned reference stays valid for later callers.
    static const ColumnSet<RareItemData> set{
        {"SaveNumber", &RareItemData::SaveNumber},
        {"Release", &RareItemData::Release},
        {"Name", &RareItemData::Name},
        {"Disc", &RareItemData::Disc},
        {"Name_en", &RareItemData::Name_en},
        {"Disc_en", &RareItemData::Disc_en},
        {"ImagePass", &RareItemData::ImagePass},
        {"Kouka", &RareItemData::Kouka},
        {"Value", &RareItemData::Value},
        {"Max", &RareItemData::Max},
    };
    return set;
}

void RareItemData::SetLocalize() const { localized_.Choose(Name, Name_en, &Disc, &Disc_en); }

const std::string& RareItemData::itemName() const {
    SetLocalize();
    return localized_.name;
}

const std::string& RareItemData::itemDisc() const {
    SetLocalize();
    return localized_.disc;
}

SpriteHandle RareItemData::ItemSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

}  // namespace game
