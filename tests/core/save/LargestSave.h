#pragma once
// The largest save a player can make, for the limits that must stay far above it (the
// save document's size and value count, the local server's post limit) and for the
// benchmark of its load: three slots, each with a record for every row of the shipped
// tables, the most drills the drill rack allows, every warp point, ten accessory
// presets, and every counter at its widest. Every text a player types holds 100
// characters of four bytes (more than any input field takes).
#include <climits>
#include <cstdint>
#include <fstream>
#include <string>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveDocumentValidator.h"
#include "core/save/SaveLimits.h"
#include "core/save/SaveModel.h"

namespace savetest {

// Data lines of a source table of data/LowTable.
inline int SourceRows(const std::string& table) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/LowTable/" + table + ".csv");
    std::string line;
    int n = -1;  // the header
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++n;
    }
    return n;
}

// 100 characters of four bytes each, drawn anew at each call so the save compresses as
// badly as real names can.
inline std::string WidestText() {
    static uint32_t seed = 12345;
    std::string s;
    for (int i = 0; i < 100; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t cp = 0x10000u + (seed >> 8) % 0xF0000u;
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

inline void FillLargestSave(game::SaveModel& m) {
    using game::SaveSlot;
    m.DataInit();
    auto& c = m.commonSaveData;
    c.userName = WidestText();
    c.pass = "abcdefghj";
    c.mapCreateVersionCode = "1.0.29";
    c.crystal = c.freeCrystal = game::CommonSaveData::MAX_CRYSTAL_AMOUNT;
    c.kakinCount = INT_MAX;
    c.nagaoshiValue = 1.23456789f;
    for (int i = 0; i < 256; ++i) c.grantedOrderIds.push_back("GPA.1234-5678-9012-" + std::to_string(10000 + i));
    const int rackMax = 30;  // the Max of rare item 3 (the drill rack) in the shipped table
    const int drills = game::ResourcesMaster::DrillMaxAmountFor(rackMax);
    m.saveSlots.assign(game::savelimits::MAX_SLOTS, SaveSlot{});
    for (SaveSlot& s : m.saveSlots) {
        s.slotName = WidestText();
        s.totalExp = game::ResourcesMaster::MAX_EXP;
        s.gold = game::ResourcesMaster::MAX_MONEY_AMOUNT;
        s.bankGold = game::ResourcesMaster::MAX_BANK_AMOUNT;
        s.totalPlayTime = 123456789.123f;
        for (int* v : {&s.storyRank, &s.raceStageLevel, &s.makeDrillAmount, &s.awakenDrillAmount, &s.useGateAmount,
                       &s.totalEnchantAmount, &s.totalRepairAmount, &s.totaldeleteDrillAmount,
                       &s.totalFinishDrillAmount, &s.heroDeadCount, &s.kegarePoint, &s.gachaCount,
                       &s.goldenGachaCount, &s.darkGachaCount, &s.totalFishingCount, &s.bombAmount, &s.warpTotalAmount}) {
            *v = INT_MAX;
        }
        s.kokuinLevelList.fill(INT_MAX);
        s.kokuinEnableBool.fill(true);
        s.KokuinToggleBool.fill(true);
        s.kakinItemKouka.fill(INT_MAX);
        s.makeDrillAmountSyuruiList.assign(static_cast<size_t>(SourceRows("drill")), INT_MAX);
        for (int i = 0; i < SourceRows("stone"); ++i) {
            auto& r = s.GetStoneData(i);
            r.destroyAmount = INT64_MAX;
            r.getAmount = INT_MAX;
            r.isKouka = true;
        }
        for (int i = 0; i < SourceRows("sozai"); ++i) s.GetSozaiData(i).haveAmount = INT_MAX;
        for (int i = 0; i < SourceRows("fish"); ++i) s.GetFishSaveData(i).maxSize = 123456.789f;
        for (int i = 0; i < SourceRows("enchant"); ++i) s.GetEnchantData(i).haveAmount = INT_MAX;
        for (int i = 0; i < SourceRows("item"); ++i) s.GetItemData(i).haveAmount = INT_MAX;
        for (int i = 0; i < SourceRows("rareItem"); ++i) s.GetRareItemData(i).haveAmount = INT_MAX;
        s.GetRareItemData(3).haveAmount = rackMax;
        for (int i = 0; i < SourceRows("accessory"); ++i) s.GetAccessoryData(i).plusAmount = INT_MAX;
        for (int i = 0; i < 100; ++i) s.GetTimeAtkData(i).bestTime = 12345.678f;
        for (int p = 0; p < game::SaveDocumentValidator::MAX_ACCE_PRESETS; ++p) {
            s.heroData.currentAccePresetNum = p;
            s.GetAccePresetData().presetName = WidestText();
            s.GetAccePresetData().acceIndexList.fill(SourceRows("accessory") - 1);
        }
        s.heroData.currentAccePresetNum = 0;
        for (int i = 0; i < drills; ++i) {
            game::DrillSaveData d;
            d.drillTableNumber = i % SourceRows("drill");
            d.uniqueId = INT_MIN + i;
            d.drillName = WidestText();
            d.maxDurability = INT_MAX;
            d.nowDurability = 123456.789f;
            d.expAmount = d.plusAmount = d.creationIndex = d.lightAmount = INT_MIN;
            d.drillKisoStatusList.fill(INT_MAX);
            d.calcStatusList.fill(INT_MAX);
            d.enchantNumList.fill(SourceRows("enchant") - 1);
            s.AddDrillData(d);
        }
        s.warpSaveDataList.clear();
        for (size_t i = 0; i < game::savelimits::MAX_WARP_POINTS; ++i) {
            s.warpSaveDataList.emplace_back(static_cast<int>(i % 50), engine::Vector2Int{INT_MIN, INT_MIN});
            s.warpSaveDataList.back().pointName = WidestText();
        }
    }
}

}  // namespace savetest
