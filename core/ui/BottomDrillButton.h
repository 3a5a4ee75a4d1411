#pragma once
// One equip slot of the header's drill bar.
#include <cstdint>
#include <vector>

#include "core/ui/GetContentShowPanel.h"
#include "core/ui/InfoShowPanel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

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

}  // namespace game
