/*
 * Puts a chosen look into the save slot and marks the row whose skinNum equals the slot's
 * heroImageNum.
 */
#include "shop/shops/SkinContent.h"

#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "engine/ui/Image.h"
#include "shop/shops/ShopCommon.h"
#include "shop/shops/SkinShopPanel.h"

namespace game {

engine::Seam<void(int)> SkinContent::changeSkin{"SkinContent.changeSkin"};

void SkinContent::ContentInit() { CheckBGColor(); }

void SkinContent::CheckBGColor() {
    SaveSlot* slot = shop::Slot();
    engine::Image* img = bg.Get();
    if (!slot || !img) return;
    img->color = skinNum == slot->heroImageNum ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void SkinContent::PressMyButton() {
    SaveSlot* slot = shop::Slot();
    if (!slot) return;
    // Written before the save and the shop refresh, so SaveCall stores the new look and a later
    // CheckBGColor compares against it. Without a slot the press does nothing.
    slot->heroImageNum = skinNum;
    if (changeSkin) changeSkin(skinNum);
    shop::Se(5);
    if (SaveModel::Instance()) SaveModel::Instance()->SaveCall();
    if (SkinShopPanel* p = shop.Get()) p->UpdateContents();
}

}  // namespace game
