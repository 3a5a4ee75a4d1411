#pragma once
// The status menu: story rank, level, the eight computed values (counting to new values),
// free points, the equip slots with the drill in hand, the accessory boxes of the current
// preset with its name and the preset buttons, the bomb counter and the running boosts.
// It is the top-level parent of its sub-panels (allocation, accessory list, artifacts,
// drill details): its close saves, recomputes the hero and lifts the pause.
#include <array>
#include <functional>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Seam.h"

namespace engine {
class GameObject;
class Image;
class InputField;
}  // namespace engine

namespace game {

class AccessoryBox;
class BombContent;
class BuffShowContent;
class DrillOfStatusPanel;

class StatusPanel : public Panel {
public:
    std::vector<engine::Ref<DrillOfStatusPanel>> drills;
    std::vector<engine::Ref<AccessoryBox>> accessoryBoxList;
    engine::Ref<engine::InputField> acceNameField;
    std::array<TextSlot, 8> statusTextList;
    TextSlot levelText, pointText, rankText;
    engine::Ref<engine::Image> currentDrillImage;
    engine::Ref<engine::Image> charaImage;
    // The bomb counter and button; filled by the bombs when they exist.
    engine::Ref<BombContent> bombContent;
    std::vector<engine::Ref<BuffShowContent>> buffContentList;
    engine::Ref<engine::GameObject> furiwakeEffect;
    std::vector<engine::Ref<engine::Image>> presetButtons;

    void PanelInit() override;
    void UpdateStatus();
    void UpdatePresetButton();
    void UpdateTextNumbers(const std::vector<int>& currentValues, const std::vector<int>& targetValues,
                           std::vector<TextSlot*> texts, float duration);
    void ChangeAccePresetName();
    // The name field's text for a saved preset name: the untouched default reads in the
    // chosen language.
    static std::string PresetNameShown(const std::string& saved);
    void PressPresetButton(int indexNum);
    void SelectDrill(int slotNum);
    void OpenDrillStatus(int slotNum);
    void SelfClose() override;

    bool isOpen() const;
    bool isClosing() const { return closing_; }

private:
    static engine::Routine CloseRoutine(engine::Ref<StatusPanel> self);
    bool closing_ = false;
};

}  // namespace game
