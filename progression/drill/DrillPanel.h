#pragma once
// The drill list and its equip slots, the drill cell, the detail view of one
// drill, the stand-alone drill panel and the new-drill panel.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Seam.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillParent.h"
#include "progression/drill/DrillStatusUI.h"

namespace engine {
class Image;
class Slider;
class Text;
class Toggle;
class InputField;
class ScrollView;
class RectTransform;
}  // namespace engine

namespace game {

class DrillSaveData;

class DrillPanel : public Panel {
public:
    engine::Ref<DrillStatusUI> drillStatusUI;
    std::string cellTemplate = "DrillContent";  // a prefab name
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::GameObject> drillStatusBG;
    TextSlot drillAmountText;
    uint32_t drillAmountColor = 0xFFFFFFFF;
    engine::Ref<engine::Text> drillAmountLabel;
    engine::Ref<engine::GameObject> awakenButton;
    std::vector<engine::Ref<DrillParent>> activeDrillParents;  // 3
    std::vector<engine::Ref<DrillContent>> contentList;
    engine::Ref<DrillContent> currentDrill;
    std::vector<engine::Ref<engine::Text>> activeSlotNumImageList;
    std::vector<uint32_t> activeSlotNumColors = std::vector<uint32_t>(3, 0x000000FF);

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;

    void RefreshDrillPanel();
    void ChangeSortingPattern(int num);
    void SetActiveDrill(int indexNum);
    void RemoveActiveDrill();
    void UpdateCurrentDrill();
    DrillContent* GetCurrentDrill() const { return currentDrill.Get(); }
    void SetNormalizedPos();
    void ShowCurrentDrillStatus(DrillContent* cell);
    void SetContentIndex();
    void UpdateDrillAmount();
    void UpdateActiveData();
    // The cell of a drill, or nullptr.
    DrillContent* CellOf(int uniqueId) const;

    // Opens the workshop's actions on the selected drill (scene buttons).
    void OpenAwakenPanel();
    void OpenRepairPanel();
    void OpenTenkePanel();

private:
    void ContentInit();
    void MoveToList(DrillContent* cell);
    void MoveToHolder(DrillContent* cell, int slot);
    static engine::Routine FirstSelection(engine::Ref<DrillPanel> self);
    engine::RoutineHandle firstSelection_{};
};

}  // namespace game
