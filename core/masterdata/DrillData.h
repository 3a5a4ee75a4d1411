#pragma once
// One row of the Drill master table; columns bind by name (see Columns()).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

class DrillData : public MasterRecord<DrillData> {
public:
    int32_t SaveNumber = 0;
    int32_t Release = 0;
    std::string ImagePass;
    int32_t DrillRank = 0;
    int32_t AwakenSozai = 0;
    int32_t Category = 0;
    int32_t AtkCount = 0;
    int32_t AwakenAtkCount = 0;
    std::string Disc;
    std::string Disc_en;
    std::string Name;
    std::string Name_en;
    int32_t SellValue = 0;
    int32_t Durability = 0;
    int32_t Mining = 0;
    int32_t Attack = 0;
    int32_t MoveSpeed = 0;
    int32_t AttackSpeed = 0;
    int32_t Defense = 0;
    int32_t Luck = 0;
    int32_t Fishing = 0;
    int32_t Health = 0;
    int32_t OpenSozaiNum = 0;
    int32_t Sozai0 = 0;
    int32_t SozaiAmount0 = 0;
    int32_t Sozai1 = 0;
    int32_t SozaiAmount1 = 0;
    int32_t Sozai2 = 0;
    int32_t SozaiAmount2 = 0;
    int32_t Sozai3 = 0;
    int32_t SozaiAmount3 = 0;
    int32_t Sozai4 = 0;
    int32_t SozaiAmount4 = 0;
    int32_t AD = 0;
    int32_t A0 = 0;
    int32_t A1 = 0;
    int32_t A2 = 0;
    int32_t A3 = 0;
    int32_t A4 = 0;
    int32_t A5 = 0;
    int32_t A6 = 0;
    int32_t A7 = 0;

    static constexpr const char* kSpriteFolder = "Drill/";
    // Japanese or English text, chosen at first use by the selected locale.
    const std::string& drillName() const;
    const std::string& drillDisc() const;
    void SetLocalize() const;
    // Sprite Drill/ + ImagePass, cached once found.
    SpriteHandle DrillSprite() const;
    // Base values in status order: Health, Mining, Attack, AttackSpeed, MoveSpeed,
    // Defense, Luck, Fishing.
    std::array<int, 8> GetBaseStatus() const;
    // A0 ... A7.
    std::array<int, 8> GetAwakenStatusList() const;
    // Retuning caps: each base value x DRILL_MAX_RATE in float, rounded half to even.
    std::array<int, 8> GetMaxStatus() const;
    // False when OpenSozaiNum is negative, else whether that material was ever obtained.
    bool GetMakeEnable() const;
    // Rows (Sozai k, SozaiAmount k) for k = 0 to 4.
    std::array<std::array<int, 2>, 5> GetMakeSozaiList() const;
    // Fishing rods: categories 2 and 102 (the awakened rods).
    bool IsFishing() const { return Category == 2 || Category == 102; }

    static const ColumnSet<DrillData>& Columns();

private:
    mutable LocalizedCache localized_;
    mutable SpriteCache sprite_;
};

}  // namespace game
