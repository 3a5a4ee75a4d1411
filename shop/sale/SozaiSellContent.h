#pragma once
// One row of the sale: a held material, how many of it are picked, and their gold.
#include <cstdint>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class SozaiSellPanel;

class SozaiSellContent : public engine::Component {
public:
    TextSlot valueText;
    TextSlot amountText;
    engine::Ref<engine::Image> sozaiImage;
    engine::Ref<engine::Image> bg;
    int nowSelectAmount = 0;
    int saveNum = -1;  // the material's table row (its record)
    engine::Ref<SozaiSellPanel> panel;

    void ContentInit(int sozaiSaveNum);
    void TextUpdate();
    void PressAddButton();
    // Unit price x picked, saturating.
    int64_t GetValue() const;
    void SellContent();
    int heldAmount() const;
};

}  // namespace game
