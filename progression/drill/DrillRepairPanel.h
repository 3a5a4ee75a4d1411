/*
 * Declares the repair panel, whose static CostRows prices any drill without an open panel.
 */
#pragma once
// The repair of a drill's durability.
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"

namespace engine {
class Image;
}

namespace game {

class DrillContent;
class DrillSaveData;
class NagaoshiButton;
class UseSozaiContent;

class DrillRepairPanel : public Panel {
public:
    static constexpr int REPAIR_STONE = 53;
    // Handed to the progress panel as the wait before Callback; without a progress panel, Callback
    // runs at once.
    static constexpr float REPAIR_WAIT = 0.7f;

    TextSlot drillName;
    engine::Ref<DrillContent> drillContent;
    // Set by PanelInit from the drill's uniqueId; GetDrillSaveData resolves it anew on each call.
    int dsdId = 0;
    TextSlot cationText;
    std::vector<engine::Ref<UseSozaiContent>> useSozaiContents;  // 6
    engine::Ref<NagaoshiButton> button;
    // Result of the last ReLoad, covering both the material rows and their summed needs.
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

}  // namespace game
