#pragma once
// One row of the enchant attaching list.

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game {

// One row of the list.
class AddEnchantContent : public engine::Component {
public:
    TextSlot nameText;
    TextSlot amountText;
    TextSlot disc;
    TextSlot rankText;
    FlagSlot myButton;  // interactable while the stock is above 0
    engine::Ref<engine::GameObject> rainbowBG;
    int saveNumber = -1;
    FlagSlot fabToggle;  // the row's favourite mark

    void ContentInit(int num);
    void ContentUpdate();
    void PressFab();
    void PressMyButton();
};

}  // namespace game
