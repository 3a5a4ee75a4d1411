/*
 * Binds the drill columns to fields by name and offers them in the shapes callers need: localized
 * text, a cached sprite, eight-entry status arrays and the list of materials. The arrays are built
 * anew on each call, so callers may change them without touching the row. The text and sprite
 * caches are mutable members filled through const methods.
 */
#include "core/masterdata/DrillData.h"

#include "core/masterdata/ResourcesMaster.h"
#include "engine/runtime/Math.h"

namespace game {

// Built once and shared by all rows. Matching goes by the name string, so a new column needs both
// a field and an entry here.
const ColumnSet<DrillData>& DrillData::Columns() {
    static const ColumnSet<DrillData> set{
        {"SaveNumber", &DrillData::SaveNumber},
        {"Release", &DrillData::Release},
        {"ImagePass", &DrillData::ImagePass},
        {"DrillRank", &DrillData::DrillRank},
        {"AwakenSozai", &DrillData::AwakenSozai},
        {"Category", &DrillData::Category},
        {"AtkCount", &DrillData::AtkCount},
        {"AwakenAtkCount", &DrillData::AwakenAtkCount},
        {"Disc", &DrillData::Disc},
        {"Disc_en", &DrillData::Disc_en},
        {"Name", &DrillData::Name},
        {"Name_en", &DrillData::Name_en},
        {"SellValue", &DrillData::SellValue},
        {"Durability", &DrillData::Durability},
        {"Mining", &DrillData::Mining},
        {"Attack", &DrillData::Attack},
        {"MoveSpeed", &DrillData::MoveSpeed},
        {"AttackSpeed", &DrillData::AttackSpeed},
        {"Defense", &DrillData::Defense},
        {"Luck", &DrillData::Luck},
        {"Fishing", &DrillData::Fishing},
        {"Health", &DrillData::Health},
        {"OpenSozaiNum", &DrillData::OpenSozaiNum},
        {"Sozai0", &DrillData::Sozai0},
        {"SozaiAmount0", &DrillData::SozaiAmount0},
        {"Sozai1", &DrillData::Sozai1},
        {"SozaiAmount1", &DrillData::SozaiAmount1},
        {"Sozai2", &DrillData::Sozai2},
        {"SozaiAmount2", &DrillData::SozaiAmount2},
        {"Sozai3", &DrillData::Sozai3},
        {"SozaiAmount3", &DrillData::SozaiAmount3},
        {"Sozai4", &DrillData::Sozai4},
        {"SozaiAmount4", &DrillData::SozaiAmount4},
        {"AD", &DrillData::AD},
        {"A0", &DrillData::A0},
        {"A1", &DrillData::A1},
        {"A2", &DrillData::A2},
        {"A3", &DrillData::A3},
        {"A4", &DrillData::A4},
        {"A5", &DrillData::A5},
        {"A6", &DrillData::A6},
        {"A7", &DrillData::A7},
    };
    return set;
}

// Both text accessors call this before reading localized_, so neither depends on the other having
// run.
void DrillData::SetLocalize() const { localized_.Choose(Name, Name_en, &Disc, &Disc_en); }

const std::string& DrillData::drillName() const {
    SetLocalize();
    return localized_.name;
}

const std::string& DrillData::drillDisc() const {
    SetLocalize();
    return localized_.disc;
}

SpriteHandle DrillData::DrillSprite() const { return sprite_.Get(kSpriteFolder, ImagePass); }

// The order is the one AccessoryTarget uses for its statuses, Health first and Fishing last, and
// differs from the column order above, where Health comes last. Code that indexes the array
// depends on it.
std::array<int, 8> DrillData::GetBaseStatus() const {
    return {Health, Mining, Attack, AttackSpeed, MoveSpeed, Defense, Luck, Fishing};
}

// Entry i is column Ai; AD is a separate column and not part of the list.
std::array<int, 8> DrillData::GetAwakenStatusList() const { return {A0, A1, A2, A3, A4, A5, A6, A7}; }

std::array<int, 8> DrillData::GetMaxStatus() const {
    std::array<int, 8> out = GetBaseStatus();
    // Scales a copy of the base status, entry by entry and in the same order, so the row keeps its
    // values. The product is taken in single precision and then rounded with halves going to the
    // even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Ordinary rounding would give 13 for the
    // first.
    for (int& v : out) {
        float capped = static_cast<float>(v) * ResourcesMaster::DRILL_MAX_RATE;
        v = engine::math::RoundHalfEven<int>(capped);
    }
    return out;
}

bool DrillData::GetMakeEnable() const {
    // A negative number means there is no item to look up, and the answer is false; 0 is a valid
    // number and goes on to the lookup.
    if (OpenSozaiNum < 0) return false;
    return MasterSeams::SozaiFirstGot(OpenSozaiNum);
}

// Each pair is {number, amount}, in column order. All five pairs are returned, filled in or not,
// so the caller has to recognise unused ones itself.
std::array<std::array<int, 2>, 5> DrillData::GetMakeSozaiList() const {
    return {{{Sozai0, SozaiAmount0}, {Sozai1, SozaiAmount1}, {Sozai2, SozaiAmount2}, {Sozai3, SozaiAmount3}, {Sozai4, SozaiAmount4}}};
}

}  // namespace game
