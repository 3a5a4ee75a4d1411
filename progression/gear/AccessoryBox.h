#pragma once
// One accessory slot on the status menu: the worn accessory's picture and level, the
// unlock button of a locked slot (bought once with gold), and a tap opening the list.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AccessoryBox : public engine::Component {
public:
    TextSlot plusAmountText;
    engine::Ref<engine::Text> plusAmountLabel;  // coloured like plusAmountText
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> unlockButton;
    int slotNum = 0;
    bool isMax = false;
    int unlockValue = 0;
    engine::Color plusAmountColor = engine::Color::White();

    void ContentInit(int num);
    // Opens the accessory list for this slot; a locked slot ignores the press.
    void PressMyButton();
    void UnlockButton();
    void Callback(int num);
    void Update() override;

    bool IsUnlocked() const;

private:
    void SetColor(engine::Color c);
};

}  // namespace game
