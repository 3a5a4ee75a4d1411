#pragma once
// The header of the field screen: crystals, gold, clock, heal button, preset buttons,
// the drill bar, the notice lanes and the coordinates.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/ui/BottomDrillParent.h"
#include "core/ui/GetContentShowPanel.h"
#include "core/ui/InfoShowPanel.h"
#include "core/ui/LocateText.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class BombContent;
class DrillSaveData;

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
