/*
 * Binds the stone columns to their fields and supplies the localized name and the sprite. Skills
 * stays raw text in the row; ParseSkills turns it into numbers on each call and stores nothing.
 */
#include "core/masterdata/StoneData.h"

#include "core/masterdata/MasterTableBase.h"
#include "engine/runtime/Math.h"

namespace game {

const ColumnSet<StoneData>& StoneData::Columns() {
    static const ColumnSet<StoneData> set{
        {"SaveNumber", &StoneData::SaveNumber},
        {"Release", &StoneData::Release},
        {"ImagePass", &StoneData::ImagePass},
        {"StoneRank", &StoneData::StoneRank},
        {"Category", &StoneData::Category},
        {"NeedSozai", &StoneData::NeedSozai},
        {"StoryRank", &StoneData::StoryRank},
        {"Memo", &StoneData::Memo},
        {"Name", &StoneData::Name},
        {"Name_en", &StoneData::Name_en},
        {"_hp", &StoneData::_hp},
        {"_atk", &StoneData::_atk},
        {"_def", &StoneData::_def},
        {"_spd", &StoneData::_spd},
        {"_luck", &StoneData::_luck},
        {"Damage", &StoneData::Damage},
        {"Skills", &StoneData::Skills},
        {"Pet", &StoneData::Pet},
        {"PetKouka", &StoneData::PetKouka},
        {"Exp", &StoneData::Exp},
        {"Gold", &StoneData::Gold},
        {"BigDrop", &StoneData::BigDrop},
        {"Drop", &StoneData::Drop},
        {"DropRate", &StoneData::DropRate},
        {"SecondDrop", &StoneData::SecondDrop},
    };
    return set;
}

void StoneData::SetLocalize() const { localized_.Choose(Name, Name_en); }

const std::string& StoneData::stoneName() const {
    SetLocalize();
    return localized_.name;
}

SpriteHandle StoneData::StoneSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

std::vector<int> StoneData::ParseSkills() const {
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        size_t amp = Skills.find('&', start);
        // The view points into Skills, so no text is copied. For "1&20" the first part starts at 0
        // with length 1; then start becomes 2, no further '&' is found, and the length is 4 - 2 =
        // 2.
        std::string_view part(Skills.data() + start, (amp == std::string::npos ? Skills.size() : amp) - start);
        try {
            out.push_back(ParseMasterInt(mastercsv::Trim(part)));
        } catch (const MasterDataError& e) {
            // Puts the whole Skills text in front of the parser's message, so the error shows
            // which value the bad part came from.
            throw MasterDataError("Skills \"" + Skills + "\": " + e.what());
        }
        // Tested after parsing, so the last part is handled too, and an empty Skills still passes
        // one empty part to ParseMasterInt.
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

}  // namespace game
