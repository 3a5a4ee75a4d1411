/*
 * Declares the panel that awakens a drill: its widgets, the pending choice, and static rules that
 * compute amounts and status previews from plain values, so they work without a panel or a save
 * slot.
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
    // Upper limit of a drill's plusAmount, which DrillContent also uses to decide when a cell
    // counts as maxed.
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
    // Id of the drill being awakened, set by PanelInit; GetDrillSaveData resolves it and callers
    // handle null.
    int dsdId = 0;
    // Units chosen but not yet spent; they leave the slot only in Callback.
    int currentAmount = 0;
    // Index into the slot's material list, -1 until a drill has been accepted.
    int awakenSozaiNum = -1;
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

}  // namespace game
