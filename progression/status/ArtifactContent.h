#pragma once
// One artifact row: the cover while locked (with the open button once its condition
// holds), the name with the current effect, the price of the next level, the level and
// the on/off switch.
#include <cstdint>
#include <string>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class ArtifactContent : public engine::Component {
public:
    std::string kokuinName, kokuinName_en;
    std::string hideTitle, hideTitle_en;
    TextSlot kokuinNameText;
    TextSlot valueText;
    TextSlot levelText;
    TextSlot toggleText;
    TextSlot hideTitleText;
    int saveNumber = 0;
    int64_t kisoValue = 1;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> hideImageObject;
    int MaxLevel = 50;
    bool isToggleDisable = false;
    engine::Ref<engine::Toggle> toggle;

    void ContentInit();
    void CheckHideButton();
    void SetToggleText();
    void ChangeToggle();
    bool ButtonEnableCheck();
    int64_t GetValue() const;
    void PressOpenButton();
    void PressMyButton();
    void UpdateText();

    // Whether the device speaks Japanese (the row's Japanese texts are used).
    static bool Japanese();
};

}  // namespace game
