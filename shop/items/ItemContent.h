#pragma once
// One row of the item list: the kind's picture, name, description, held count, the
// cover shown while none is held and the use button.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class ItemContent : public engine::Component {
public:
    TextSlot amountText;
    TextSlot nameText;
    TextSlot disc;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::GameObject> noHaveImage;
    engine::Ref<engine::Button> useButton;
    int saveNumber = -1;

    // A kind never held hides its row and shows nothing else.
    void ContentInit(int saveNum);
    void CheckButtonEnable();
    void UseButton();
};

}  // namespace game
