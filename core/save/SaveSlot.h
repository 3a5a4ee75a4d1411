#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/AccessoryPresetData.h"
#include "core/save/AccessorySaveData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/EnchantSaveData.h"
#include "core/save/FishSaveData.h"
#include "core/save/HeroStatusSaveData.h"
#include "core/save/ItemSaveData.h"
#include "core/save/RareItemSaveData.h"
#include "core/save/SozaiSaveData.h"
#include "core/save/StoneSaveData.h"
#include "core/save/TimeAtkSaveData.h"
#include "core/save/WarpSaveData.h"
#include "engine/runtime/Math.h"

namespace game {

// One play-through.
class SaveSlot {
public:
    static constexpr int KOKUIN_COUNT = 20;
    static constexpr int KAKIN_ITEM_COUNT = 20;
    static constexpr int WARP_ITEM_ROW = 5;  // the warp item given back by DeleteWarpSaveData

    int storyRank = 0;
    int raceStageLevel = 0;
    std::string slotName;
    int64_t totalExp = 0;
    int64_t gold = 0;
    int64_t bankGold = 0;
    float totalPlayTime = 0.0f;  // seconds
    int makeDrillAmount = 0;
    int awakenDrillAmount = 0;
    std::vector<int> makeDrillAmountSyuruiList{0};
    int useGateAmount = 0;
    int totalEnchantAmount = 0;
    int totalRepairAmount = 0;
    int totaldeleteDrillAmount = 0;
    int totalFinishDrillAmount = 0;
    int heroDeadCount = 0;
    int kegarePoint = 0;
    int gachaCount = 0;
    int goldenGachaCount = 0;
    int darkGachaCount = 0;
    int totalFishingCount = 0;
    bool isChangeStoneData = false;
    int drillSortingPattern = 0;
    int sozaiSellBairituIndex = 0;
    int statusPointBairituIndex = 0;
    int createBombBairituIndex = 0;
    int createTenkeBairituIndex = 0;
    int awakenBairituIndex = 0;
    int bankBairituIndex = 0;
    bool isEnchantFab = false;
    HeroStatusSaveData heroData;
    int currentMapNumber = 0;
    bool isDeading = false;
    int heroImageNum = 1;
    bool isMapReset = false;
    engine::Vector2Int backVelmoraCavePos{100, 513};
    int bombAmount = 0;
    std::array<int, KOKUIN_COUNT> kokuinLevelList{};
    std::array<bool, KOKUIN_COUNT> kokuinEnableBool{};
    std::array<bool, KOKUIN_COUNT> KokuinToggleBool{};
    std::array<int, KAKIN_ITEM_COUNT> kakinItemKouka{};
    int is100Catch = 0;
    std::vector<TimeAtkSaveData> timeAtkList;
    std::vector<StoneSaveData> stoneSaveList;
    std::vector<SozaiSaveData> sozaiSaveList;
    std::vector<FishSaveData> fishSaveList;
    std::vector<EnchantSaveData> enchantSaveList;
    std::vector<ItemSaveData> itemSaveList;
    std::vector<RareItemSaveData> rareItemSaveList;
    std::vector<DrillSaveData> drillSaveList;
    std::vector<AccessorySaveData> accessorySaveDataList;
    std::vector<AccessoryPresetData> accessoryPresetDataList;
    int warpTotalAmount = 0;
    std::vector<WarpSaveData> warpSaveDataList;

    // Growing accessors: the list grows with default records up to row n. The reference
    // stays valid until the same list grows again; re-fetch it rather than keeping it.
    // A negative n is a caller's fault: it is logged and treated as row 0.
    StoneSaveData& GetStoneData(int n);
    SozaiSaveData& GetSozaiData(int n);
    FishSaveData& GetFishSaveData(int n);
    EnchantSaveData& GetEnchantData(int n);
    ItemSaveData& GetItemData(int n);
    RareItemSaveData& GetRareItemData(int n);
    AccessorySaveData& GetAccessoryData(int n);
    TimeAtkSaveData& GetTimeAtkData(int n);
    // The preset at heroData.currentAccePresetNum (grown when missing).
    AccessoryPresetData& GetAccePresetData();

    // Artifact num's level while it is switched on, else 0 (0 too for a number out of range).
    int GetKokuinLevel(int num) const;
    // Capped at ResourcesMaster::GetMaxMoney().
    void AddGold(int64_t addAmount);

    DrillSaveData* GetDrillData(int id);
    void AddDrillData(DrillSaveData dsd);
    int GetHaveDrillAmount() const;
    void RemoveHeroDrill(int id);
    void RemoveDrillById(int id);
    // Counts per drill table row (length of the drill table; 0 when it is not loaded).
    std::vector<int> GetDrillAmountBySyurui() const;
    // A new non-zero drill identity that no owned drill has yet.
    int MakeUniqueDrillId() const;

    static std::vector<int> IncrementValueAtIndex(std::vector<int> array, int index);

    int GetBossAmount();
    int GetFishSyuruiAmount() const;
    // (record, row) of the largest caught fish, the first on ties; (nullptr, -1) for none.
    std::pair<FishSaveData*, int> GetLargestFishWithIndex();
    int GetAcceTotalPlusAmount() const;
    int64_t GetTotalSozaiAmount() const;
    int64_t GetAllStoneDestroyAmount() const;
    int64_t GetCategoryDestroyAmount(int categoryNum) const;
    bool GetSettingAcce(int acceNum);
    int GetWarpSetAmount(int mapNum) const;
    std::vector<WarpSaveData> GetWarpDataList(int mapNum) const;
    void DeleteWarpSaveData(int mapNum);
};

}  // namespace game
