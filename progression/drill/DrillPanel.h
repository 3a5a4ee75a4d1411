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

// One drill cell (the list's cells, and the views of a drill in the other panels).
class DrillContent : public engine::Component {
public:
    engine::Ref<engine::GameObject> bg;       // selection highlight
    engine::Ref<engine::GameObject> drillBG;  // the frame (its image takes the frame sprite)
    engine::Ref<engine::Image> drillBGImage;
    engine::Ref<engine::Image> drillImage;
    engine::Ref<engine::GameObject> rockImage;
    engine::Ref<engine::GameObject> sokanImage;
    engine::Ref<engine::Image> slider;  // the durability bar's fill (a filled image)
    engine::Ref<engine::GameObject> sliderObject;
    TextSlot plusAmountText;
    engine::Ref<engine::Text> plusAmountLabel;  // takes the rainbow colour while isMax
    // One star per attached enchant: a strip of five stars filled to their number.
    engine::Ref<engine::Image> starStrip;

    int saveNumber = -1;   // drill table row
    int uniqueId = 0;      // the drill shown (0: none); resolved when the cell acts
    int activeIndex = -1;  // the equip slot it sits in, -1 in the list
    bool isMax = false;
    // What the cell shows (read by tests): the durability fraction, the frame index (the
    // number of attached enchants), the number of stars shown.
    float sliderValue = 0.0f;
    int frameIndex = 0;
    int starsShown = 0;
    bool empty = true;  // showing the empty-slot picture

    void ContentInit(const DrillSaveData* dsd);
    void ContentUpdate();
    // A tap on a list cell: selects it in the hub's drill list.
    void PressMyButton();
    void ChangeSelectOption(bool b);
    void OpenDrillStatusUIPanel();
    DrillSaveData* GetDrillSaveData() const;
    void Update() override;

private:
    void Show(const DrillSaveData& d);
};

// The holder of one equip slot.
class DrillParent : public engine::Component {
public:
    // Destroys every object under it.
    void ResetChild();
    // The cell it holds, or nullptr.
    DrillContent* Held() const;
};

// One recipe image with its dimming overlay (shown while the player holds less).
class NeedSozaiImageBG : public engine::Component {
public:
    engine::Ref<engine::Image> sozaiImage;
    engine::Ref<engine::GameObject> disableImage;
    int sozaiNum = -1;
    bool dimmed = false;

    // Shows material num (hidden for num below 0), dimmed while held < need.
    void ContentInit(int num, int need);
};

// One enchant row.
class EnchantListContent : public engine::Component {
public:
    TextSlot enchantName;
    engine::Ref<engine::GameObject> waku;  // the top rank's frame
    bool wakuShown = false;
    int enchantNum = -1;

    void ContentInit(int enchantNum);
};

// The detail view of one drill.
class DrillStatusUI : public engine::Component {
public:
    // Seam of the enchant workshop (a later issue): the detail and removal panel of an
    // enchant slot of a drill (by uniqueId). Unset: nothing opens.
    static engine::Seam<void(int uniqueId, int enchantSlot)> openEnchantDisc;

    engine::Ref<engine::InputField> nameField;
    TextSlot nameText;  // what the name field shows
    TextSlot disc;
    std::array<TextSlot, 8> statusTextList;
    engine::Ref<DrillContent> drillContent;
    std::vector<engine::Ref<EnchantListContent>> enchantListContents;  // 5
    engine::Ref<engine::GameObject> deleteButton;
    engine::Ref<engine::Toggle> rockToggle;
    bool rockToggleOn = false;  // the toggle's state when there is no widget
    engine::Ref<engine::GameObject> enchantDiscBG;
    engine::Ref<engine::GameObject> sokanObject;
    TextSlot enchantDisc;
    std::vector<engine::Ref<NeedSozaiImageBG>> sozaiImageList;  // 5
    int dsdId = 0;

    void StatusInit(DrillSaveData* dsd);
    // The view again for the drill it shows (nothing when that drill is gone).
    void Refresh();
    void ChengeToggle();
    void ChangeDrillName();
    void OpenDeletePanel();
    void OpenEnchantDisc(int enchantIndex);
    void CloseEnchantDisc();
    DrillSaveData* GetDrillSaveData() const;

private:
    bool filling_ = false;
};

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

// The stand-alone view of one drill (from the status menu or a cell).
class DrillStatusUIPanel : public Panel {
public:
    engine::Ref<DrillStatusUI> drillStatusUI;

    using Panel::PanelInit;
    void PanelInit(DrillContent* dc);
    void PanelInitForDrill(int uniqueId);
    void SelfClose() override;
    DrillStatusUI* GetStatusUI() const { return drillStatusUI.Get(); }
    bool isOpen() const;
};

// The new drill, after a creation or a gift, with the three slots to put it in.
class DrillGetPanel : public Panel {
public:
    engine::Ref<DrillStatusUI> drillStatusUI;
    std::vector<engine::Ref<DrillContent>> activeDrills;  // 3
    int dsdId = 0;

    using Panel::PanelInit;
    void PanelInit(DrillSaveData* dsd);
    void PanelInit_OpenPanel(DrillSaveData* dsd);
    void SetActiveDrill(int slotNum);
    void ShowActiveDrills();
    void UpdateGotDrillStatus();
    DrillSaveData* GetCurrentDrillSaveData() const;
    void SelfClose() override;
    bool isOpen() const;

private:
    void Open(DrillSaveData* dsd);
};

}  // namespace game
