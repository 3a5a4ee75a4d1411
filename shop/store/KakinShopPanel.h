#pragma once
// The crystal shop: a button per product (bound to its index) that starts a purchase,
// and the held crystals. It leaves the pause flag alone (it opens over the death panel
// and the shop hub as well as over the field).
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace game {

class NewKakinManager;
class HaveCrystalUI;

class KakinShopPanel : public Panel {
public:
    engine::Ref<NewKakinManager> kakin;
    engine::Ref<HaveCrystalUI> haveCrystalUI;
    // The store's price of each product, by index (shown once the products arrived).
    std::vector<TextSlot> priceTexts;

    void PanelInit() override;
    void PressKakin(int kakinNum);
    // The price texts from the client's fetched products.
    void UpdatePrices();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
