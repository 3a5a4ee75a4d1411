/*
 * Opens and closes the shop hub, calling SaveStoneData on the common canvas after the panel is
 * shown; without a canvas that step is skipped.
 */
#include "shop/shops/ShopSelectPanel.h"

#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"

namespace game {

void ShopSelectPanel::PanelInit() {
    Panel::PanelInit();
    Show();
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SaveStoneData();
}

void ShopSelectPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
}

bool ShopSelectPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
