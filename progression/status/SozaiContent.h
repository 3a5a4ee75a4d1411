#pragma once
// One material of the material list (and of the equipment list): its picture and count;
// its button opens the material's detail.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class SozaiContent : public engine::Component {
public:
    TextSlot amountText;
    engine::Ref<engine::Image> sozaiImage;
    int saveNumber = -1;

    void ContentInit(int saveNum);
    void AmountUpdate();
    void OpenItemDiscButton();
};

}  // namespace game
