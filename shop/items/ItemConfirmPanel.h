#pragma once
// The confirmation of an item kind that asks first: the kind again with its held count,
// and the button that carries out its effect. It opens over the item list; its close
// leaves the pause to the list.
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

class ItemContent;

class ItemConfirmPanel : public Panel {
public:
    engine::Ref<engine::Image> itemImage;
    TextSlot itemName;
    TextSlot itemDisc;
    TextSlot amountText;
    engine::Ref<ItemContent> itemContent;
    // The kind being used (kept apart from the row, which goes when the list is rebuilt).
    int saveNumber = -1;

    using Panel::PanelInit;
    void PanelInit(ItemContent& row);
    void UseButton();
    void SelfClose() override;
    bool isOpen() const { return gameObject()->activeSelf(); }
};

}  // namespace game
