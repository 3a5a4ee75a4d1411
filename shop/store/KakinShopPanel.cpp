/*
 * Opens the crystal shop, fills in its prices and held crystals, and passes button presses on to
 * the purchase client. PanelInit looks the client up and the other methods use that reference;
 * while it is null, prices stay untouched and presses do nothing.
 */
#include "shop/store/KakinShopPanel.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "shop/store/HaveCrystalUI.h"
#include "shop/store/NewKakinManager.h"

namespace game {

void KakinShopPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    kakin = NewKakinManager::Instance();
    if (NewKakinManager* k = kakin.Get()) {
        // A failed connection or fetch is tried again while the player looks at the shop.
        if (!k->IsReady()) k->Retry();
    }
    // Before the products have arrived this sets empty texts; the client calls UpdatePrices again
    // once they are in.
    UpdatePrices();
    if (HaveCrystalUI* ui = haveCrystalUI.Get()) ui->UpdateText();
    Show();
}

void KakinShopPanel::UpdatePrices() {
    NewKakinManager* k = kakin.Get();
    if (!k) return;
    for (size_t i = 0; i < priceTexts.size(); ++i) priceTexts[i].Set(k->PriceText(static_cast<int>(i)));
}

void KakinShopPanel::PressKakin(int kakinNum) {
    if (NewKakinManager* k = kakin.Get()) k->Purchase(kakinNum);
}

void KakinShopPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

bool KakinShopPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
