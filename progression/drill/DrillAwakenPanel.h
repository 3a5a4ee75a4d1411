/*
 * Declares three panels that awaken, repair or delete a single drill. PanelInit stores the drill's
 * uniqueId, and later steps find the drill by it. A finished long press calls OnLongPressComplete,
 * which for awakening and repair leads on to Callback and for deletion completes the work itself.
 * The static functions can be used without a panel.
 */
#pragma once
// Awakening, repair and deletion of one drill.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
}

namespace game {

class BairituButton;
class DrillContent;
class DrillSaveData;
class EnchantListContent;
class NagaoshiButton;
class UseSozaiContent;

class DrillAwakenPanel : public Panel {
public:
    // Limit of a drill's plusAmount over all its awakenings together, not of one use.
    static constexpr int MAX_AWAKEN_AMOUNT = 100;
    static constexpr float AWAKEN_WAIT = 0.5f;

    engine::Ref<engine::Image> sozaiImage;
    TextSlot sozaiNameText;
    std::array<TextSlot, 8> statusTextList;
    engine::Ref<DrillContent> drillContent;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> addButton;
    engine::Ref<NagaoshiButton> nagaoshiButton;
    TextSlot cationText;
    TextSlot sozaiAmountText;
    engine::Ref<BairituButton> bairituButton;
    int dsdId = 0;
    // Moved by the add and back buttons, and spent only in Callback.
    int currentAmount = 0;
    // Index into the slot's material list; -1 until a first opening, and UseSozai ignores a
    // negative value.
    int awakenSozaiNum = -1;
    // Holds the last preview; Callback computes it afresh before writing it to the drill.
    std::array<int, 8> afterStatusList{};

    // The rules of the amount and the preview, for given values.
    static int AddAmount(int current, int64_t step, int held, int plusAmount);
    static int BackAmount(int current, int64_t step);
    static std::array<int, 8> AfterStatus(const std::array<int, 8>& base, const std::array<int, 8>& gains, int plusAmount,
                                          int n);

    void PanelInit() override;
    void PressAddButton();
    void PressBackButton();
    void ReLoad();
    void OnLongPressComplete();
    void Callback();
    void UseSozai();
    void SelfClose() override;
    bool isOpen() const;
    DrillSaveData* GetDrillSaveData() const;

private:
    int64_t Step() const;
};

class DrillRepairPanel : public Panel {
public:
    static constexpr int REPAIR_STONE = 53;
    static constexpr float REPAIR_WAIT = 0.7f;

    TextSlot drillName;
    engine::Ref<DrillContent> drillContent;
    int dsdId = 0;
    TextSlot cationText;
    std::vector<engine::Ref<UseSozaiContent>> useSozaiContents;  // 6
    engine::Ref<NagaoshiButton> button;
    // The state last given to the button. OnLongPressComplete does not rely on it and checks the
    // cost itself.
    bool buttonEnabled = false;

    // The repair's rows: the recipe, then material 53 x (enchants + 1).
    static std::vector<std::pair<int, int>> CostRows(const DrillSaveData& d);

    void PanelInit() override;
    void ReLoad();
    void OnLongPressComplete();
    void UseSozai();
    void Callback();
    void SelfClose() override;
    bool isOpen() const;
    DrillSaveData* GetDrillSaveData() const;
};

class DrillDeletePanel : public Panel {
public:
    TextSlot drillName;
    engine::Ref<DrillContent> showDrillContent;
    engine::Ref<engine::GameObject> redWaku;
    engine::Ref<NagaoshiButton> nagaoshiButton;
    int currentSaveData = 0;  // the drill's uniqueId
    std::vector<engine::Ref<EnchantListContent>> enchantListContents;  // 5
    // Slot whose enchant goes back to the stock on deletion; -1 for none.
    int keepSlotNum = -1;

    using Panel::PanelInit;
    // Takes its drill from the caller, where the other two panels use the drill list's selection.
    // Null leaves the panel unopened.
    void PanelInit(DrillSaveData* dsd);
    void SelectKeepEnchant(int slotNum);
    void OnLongPressComplete();
    void SelfClose() override;
    bool isOpen() const;

private:
    void MarkRow(int slotNum);
    static engine::Routine MarkFirst(engine::Ref<DrillDeletePanel> self);
};

}  // namespace game
