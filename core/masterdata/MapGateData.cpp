/*
 * Binds the map gate columns to members by name and fills the name and sprite caches when they are
 * first asked for.
 */
#include "core/masterdata/MapGateData.h"

namespace game {

const ColumnSet<MapGateData>& MapGateData::Columns() {
    static const ColumnSet<MapGateData> set{
        {"MapNumber", &MapGateData::MapNumber},
        {"ImagePass", &MapGateData::ImagePass},
        {"Rank", &MapGateData::Rank},
        {"KoteiDrill", &MapGateData::KoteiDrill},
        {"NeedSozai", &MapGateData::NeedSozai},
        {"Name", &MapGateData::Name},
        {"Name_en", &MapGateData::Name_en},
    };
    return set;
}

void MapGateData::SetLocalize() const { localized_.Choose(Name, Name_en); }

const std::string& MapGateData::mapName() const {
    SetLocalize();
    return localized_.name;
}

// Until a lookup succeeds, each call asks the sprite loader again, so a sprite that becomes
// available later is still found.
SpriteHandle MapGateData::StoneSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

}  // namespace game
