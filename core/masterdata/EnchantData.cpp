/*
 * Binds the enchant table's columns to record fields by name and serves the name and description
 * in the selected language, each getter running the language choice before reading the cache.
 */
#include "core/masterdata/EnchantData.h"

namespace game {

const ColumnSet<EnchantData>& EnchantData::Columns() {
    // Built on the first call, then shared by all records.
    static const ColumnSet<EnchantData> set{
        {"EnchantIndex", &EnchantData::EnchantIndex},
        {"Release", &EnchantData::Release},
        {"Rank", &EnchantData::Rank},
        {"Category", &EnchantData::Category},
        {"Cost", &EnchantData::Cost},
        {"UpGrade", &EnchantData::UpGrade},
        {"Name", &EnchantData::Name},
        {"Disc", &EnchantData::Disc},
        {"Name_en", &EnchantData::Name_en},
        {"Disc_en", &EnchantData::Disc_en},
    };
    return set;
}

void EnchantData::SetLocalize() const { localized_.Choose(Name, Name_en, &Disc, &Disc_en); }

const std::string& EnchantData::enchantName() const {
    SetLocalize();
    return localized_.name;
}

const std::string& EnchantData::enchantDisc() const {
    SetLocalize();
    return localized_.disc;
}

}  // namespace game
