#pragma once
// Owner of the ten master tables and of the game-wide limits; persistent from the load
// scene on. When it starts it loads the tables one step per frame, initialises the hero
// and the hub, and sets isLoaded.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/AccessoryTable.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/EnchantTable.h"
#include "core/masterdata/FishTable.h"
#include "core/masterdata/ItemTable.h"
#include "core/masterdata/MapGateTable.h"
#include "core/masterdata/MapStoneTable.h"
#include "core/masterdata/MasterSeams.h"
#include "core/masterdata/RareItemTable.h"
#include "core/masterdata/SozaiTable.h"
#include "core/masterdata/StoneTable.h"
#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"

namespace game {

class ResourcesMaster : public engine::Component, public SingleInstance<ResourcesMaster> {
public:
    // Limits.
    static constexpr int32_t USE_ITEM_MAX_AMOUNT = 100;
    static constexpr int32_t SOZAI_MAX_AMOUNT = 1000;
    static constexpr int32_t ENCHANT_MAX_AMOUNT = 999;
    static constexpr int32_t DRILL_MAX_AMOUNT = 200;
    static constexpr int64_t MAX_BANK_AMOUNT = 9'999'999'999'999'999LL;
    static constexpr int64_t MAX_MONEY_AMOUNT = 9'999'999'999LL;
    static constexpr int64_t MAX_EXP = 199'999'999'999'999LL;
    static constexpr int32_t MAX_HERO_FURIWAKE = 999;
    static constexpr int32_t MAX_BOSS_AMOUNT = 100;
    static constexpr int32_t MAX_HERO_LEVEL = 200;
    static constexpr std::array<const char*, 6> RANK_STAR_TEXT = {"★", "★★", "★★★", "★★★★", "★★★★★", "★★★★★★"};
    static constexpr float DRILL_MIN_RATE = 0.8f;
    static constexpr float DRILL_MAX_RATE = 1.2f;

    // Limits of the current slot (MasterSeams::slot), read at every call.
    // SOZAI_MAX_AMOUNT + 100 x level of artifact 9 (0 while it is switched off).
    static int32_t GetSozaiMaxAmount();
    // DRILL_MAX_AMOUNT + 10 x held rare item 3.
    static int32_t GetDrillMaxAmount();
    static int32_t GetEnchantMaxAmount() { return ENCHANT_MAX_AMOUNT; }
    // MAX_HERO_FURIWAKE + 10 x held rare item 6.
    static int32_t GetMaxFuriwake();
    // With L = the stored level of artifact 18 (its switch ignored):
    // MAX_MONEY_AMOUNT + L x 10,000,000,000 + max(0, (L - 29) x 90,000,000,000).
    static int64_t GetMaxMoney();
    // The same rules from given values (for callers that hold the slot already).
    static int32_t SozaiMaxAmountFor(int kokuin9Level);
    static int32_t DrillMaxAmountFor(int rareItem3Amount);
    static int32_t MaxFuriwakeFor(int rareItem6Amount);
    static int64_t MaxMoneyFor(int storedKokuin18Level);

    // Entry of backPositionList for map number m: 0 -> 0, 1-49 -> 2, 50-99 -> 3,
    // 100-199 -> 6, 200-299 -> 1, 300-399 -> 5, 9999 -> 4; -1 for any other number.
    static int BackPositionEntry(int mapNumber);

    // Hooks into objects built elsewhere. Each runs when set; an unset hook is a step
    // that does nothing (the frame still passes).
    struct Hooks {
        engine::Seam<void()> heroInit{"ResourcesMaster::hooks.heroInit"};                    // Hero::Instance()->HeroInit()
        engine::Seam<void()> commonInit{"ResourcesMaster::hooks.commonInit"};                // CommonCanvas::Instance()->CommonInit()
        engine::Seam<void()> destroyLoadObject{"ResourcesMaster::hooks.destroyLoadObject"};  // destroy CommonCanvas::Instance()->loadObject
        engine::Seam<void()> owabiInit{"ResourcesMaster::hooks.owabiInit"};                  // owabi.OwabiInit()
        engine::Seam<void()> releaseJoystick{"ResourcesMaster::hooks.releaseJoystick"};      // the hero's floating joystick PointUp()
    };
    static Hooks hooks;

    // Scene data.
    SpriteHandle emptySlotImage = nullptr;
    engine::Color defaultColor = engine::Color::White();
    engine::Color selectColor = engine::Color::White();
    std::vector<SpriteHandle> drillFrameList;  // by number of attached enchantments, 0 to 5
    engine::Ref<engine::GameObject> dropSozaiManager;
    // Prefab names (engine::Prefabs).
    std::string fishingPoint, gatePoint;
    std::string syurikenPrefab, redbulletPrefab, brewBulletPrefab, hanmerBulletPrefab, bullet10Prefab;
    std::string reviewPanelPrefab;

    // The tables, null until their step runs.
    std::unique_ptr<StoneTable> stoneTable;
    std::unique_ptr<SozaiTable> sozaiTable;
    std::unique_ptr<FishTable> fishTable;
    std::unique_ptr<ItemTable> itemTable;
    std::unique_ptr<DrillTable> drillTable;
    std::unique_ptr<MapGateTable> mapGateTable;
    std::unique_ptr<MapStoneTable> mapStoneTable;
    std::unique_ptr<EnchantTable> enchantTable;
    std::unique_ptr<AccessoryTable> accessoryTable;
    std::unique_ptr<RareItemTable> rareItemTable;

    bool isLoaded = false;

    std::string bombPrefab;
    std::string fishingSetPrefab;

    // Return positions in map 0, by map range (see BackPositionEntry).
    std::array<engine::Vector2Int, 7> backPositionList{};

    // The rainbow hue, 0 to 1.
    float floatCount() const { return floatCount_; }
    // Colour of hue floatCount, saturation 0.8, value 1.
    engine::Color RainbowColor() const;

    // Stores the hero's return position in map 0 for the current map's number range.
    void SetBeforeHeroPos();
    // Replaces the current slot by a new one with defaults and saves.
    void DeleteData();
    // Gaining or losing focus releases the hero's floating joystick.
    void OnApplicationFocus(bool focused);

    // The step that failed, 0 while none did (1 to 7: the table steps), and why (the
    // table's path and the fault; empty while none failed). The load scene shows an error
    // instead of waiting for ever.
    int failedStep() const { return failedStep_; }
    const std::string& failureReason() const { return failureReason_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadRoutine();
    // Runs one table step; false (logged) when its table failed.
    bool RunTableStep(int step);

    float floatCount_ = 0.0f;
    int failedStep_ = 0;
    std::string failureReason_;
    int pauseListener_ = 0;
};

}  // namespace game
