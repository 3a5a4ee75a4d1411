#pragma once
// The shop hub: the buttons to the item, rare-item, material, gold and skin shops, the
// crystal shop and the material sale. Opening pauses the field and saves; closing lifts
// the pause (the shops opened from here leave it to the hub).
#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace game {

class KakinShopPanel;

class ShopSelectPanel : public Panel {
public:
    engine::Ref<KakinShopPanel> kakinShopPanel;

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
