/*
 * Binds the fish columns to members by name and resolves the shown name and the sprite on demand,
 * through mutable caches that let the accessors stay const.
 */
#include "core/masterdata/FishSozaiData.h"

namespace game {

const ColumnSet<FishSozaiData>& FishSozaiData::Columns() {
    static const ColumnSet<FishSozaiData> set{
        {"SaveNumber", &FishSozaiData::SaveNumber},
        {"Release", &FishSozaiData::Release},
        {"ImagePass", &FishSozaiData::ImagePass},
        {"Memo", &FishSozaiData::Memo},
        {"Size", &FishSozaiData::Size},
        {"NeedPower", &FishSozaiData::NeedPower},
        {"Category", &FishSozaiData::Category},
        {"Name", &FishSozaiData::Name},
        {"Name_en", &FishSozaiData::Name_en},
    };
    return set;
}

void FishSozaiData::SetLocalize() const { localized_.Choose(Name, Name_en); }

const std::string& FishSozaiData::fishName() const {
    // Cheap after the first call, since the choice is made once; a later change of Name does not
    // reach the cached text.
    SetLocalize();
    return localized_.name;
}

SpriteHandle FishSozaiData::FishSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

}  // namespace game
