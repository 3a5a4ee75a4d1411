#pragma once
// The header of the field screen: crystals, gold, clock, heal button, preset buttons,
// the drill bar, the notice lanes and the coordinates.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/ui/GetContentShowPanel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
class Slider;
}

namespace game {

class BombContent;
class DrillSaveData;

// One equip slot of the drill bar.
class BottomDrillButton : public engine::Component {
public:
    int slotNum = 0;
    uint32_t bgColor = 0;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Slider> durabilitySlider;
    void SetBgColor(uint32_t rgba);
    // The picture of the slot: the drill table row's sprite, or the empty slot's
    // (ResourcesMaster::emptySlotImage); shown by drillImageView when it has one.
    const void* drillImage = nullptr;
    engine::Ref<engine::Image> drillImageView;
    FlagSlot durabilityShown;
    float durabilityValue = 0.0f;
    // Star i is lit exactly when i < the drill's number of attached enchantments;
    // starImages mirror the list.
    std::vector<bool> starImageList = std::vector<bool>(5, false);
    std::vector<engine::Ref<engine::GameObject>> starImages;
    // The drill's uniqueId, 0 for an empty slot (re-resolved from the slot each time).
    int drillUniqueId = 0;

    void ContentInit(int slot);
    // The slot's picture and stars into their views.
    void ShowPictures();
    void ChangeDurability();
    void UpdateDuraSlider();
    void PressMyButton();

    // The drill in this slot, looked up again in the save slot (none when empty).
    DrillSaveData* drillSaveData() const;
};

class BottomDrillParent : public engine::Component {
public:
    uint32_t dColor = 0x3A3F4BFF;
    uint32_t selectColor = 0xF2C94CFF;
    std::vector<engine::Ref<BottomDrillButton>> drillButtons;
    engine::Ref<BottomDrillButton> selectedButton;

    void ContentInit();
    // An index outside the buttons selects none.
    void SelectDrill(int index);
    void UpdateSlider();
};

// The coordinate line: x from the middle of the grid, z down from the surface.
class LocateText : public engine::Component {
public:
    TextSlot locateText;
    TextSlot bossLocateText;
    engine::Vector2Int centerPos{};

    void LocateInit();
    void Update() override;
    // "x:" + x + " z:" + z for a hero at pos.
    static std::string Format(engine::Vector2 heroPos, engine::Vector2Int center);
};

class HeaderPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<GetContentShowPanel> getContentShowPanel;
    engine::Ref<InfoShowPanel> infoShowPanel;
    engine::Ref<BottomDrillParent> bottomDrillParent;
    TextSlot mapNameText;
    TextSlot versionText;
    TextSlot crystalText;
    TextSlot goldText;
    TextSlot dayTimeText;
    TextSlot heroLevelText;
    TextSlot heroHpText;
    TextSlot heelAmountText;
    // Written by the hero (level, hit points, experience).
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::GameObject> heelButton;
    engine::Ref<LocateText> locateText;
    engine::Ref<BombContent> bombContent;  // the drop button (filled by the bombs)
    // Colour of each preset button's image: yellow for the current preset, else white.
    std::vector<uint32_t> presetButtons = std::vector<uint32_t>(3, 0xFFFFFFFF);
    static constexpr uint32_t kPresetSelected = 0xFFEB04FF;  // (1, 0.92156863, 0.015686275)
    std::vector<engine::Ref<engine::Image>> presetButtonImages;

    void Start() override;

    void HeaderInit();
    void HeaderUpdate();
    void HeaderUpdate_Atk();
    void PressPresetButton(int indexNum);
    void UpdatePresetButton();
    void UpdateHeelAmount();
    void UseHeelButton();
    static int GetHeelAddAmount(int kokuin10Level);
    int GetHeelAddAmount() const;
    void ChangeMapName(const std::string& mapName) { mapNameText.Set(mapName); }
    void PressButton();
    void GetNowTime();

private:
    static engine::Routine Clock(engine::Ref<HeaderPanel> self);
};

}  // namespace game
