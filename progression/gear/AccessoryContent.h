#pragma once
// One row of the accessory list: an owned accessory with its level and description,
// highlighted when it is in the slot being edited, greyed out when worn in another slot.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AccessoryPanel;

class AccessoryContent : public engine::Component {
public:
    TextSlot nameText;
    TextSlot plusAmountText;
    engine::Ref<engine::Text> plusAmountLabel;
    TextSlot disc;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> accessoryImage;
    engine::Ref<engine::GameObject> selectedBG;
    engine::Ref<engine::Button> myButton;
    engine::Ref<AccessoryPanel> panel;
    int saveNumber = 0;
    bool isMax = false;
    engine::Color plusAmountColor = engine::Color::White();

    void ContentInit(int saveNum);
    void SetDefaultColor();
    void SetSelectColor();
    void SetDisable(int selectedSlotNum);
    void PressMyButton();
    void Update() override;

    bool isSelected() const;
    bool isDisabled() const;

private:
    void SetColor(engine::Color c);
    bool selected_ = false;
};

}  // namespace game
