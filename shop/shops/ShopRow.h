#pragma once
// A buying row of a shop, as the shop's builder places it: its name, price, description
// and held-count texts, its picture and its button. The row kinds fill them from their
// table rows and act on their own button.
#include "core/masterdata/MasterSeams.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class ShopPanel;

class ShopRow : public engine::Component {
public:
    TextSlot nameText;
    TextSlot valueText;
    TextSlot disc;
    TextSlot haveAmountText;
    engine::Ref<engine::Image> image;
    FlagSlot myButton;  // interactable
    engine::Ref<ShopPanel> shop;

    virtual void ContentInit() = 0;
    virtual void CheckBuyEnable() = 0;
    virtual void PressMyButton() = 0;

protected:
    void SetPicture(SpriteHandle sprite);
    ShopPanel* Shop() const;
};

}  // namespace game
