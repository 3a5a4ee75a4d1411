/*
 * Carries the open, close and purchase steps of a crystal shop. PanelInit and Buy end by
 * refreshing through virtual methods, so a shop with other rows overrides InitRows and RefreshRows
 * only.
 */
#include "shop/shops/ShopPanel.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "engine/runtime/GameObject.h"
#include "shop/shops/ShopCommon.h"
#include "shop/shops/ShopRow.h"
#include "shop/store/HaveCrystalUI.h"

namespace game {

void ShopPanel::PanelInit() {
    // Read before the base class opens the panel, so that this panel's own opening cannot count as
    // one beneath it.
    openedOverPause_ = CommonCanvas::isSomeThingPanelOpen();
    Panel::PanelInit();
    InitRows();
    RefreshCrystals();
    Show();
}

void ShopPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    shop::HeaderUpdate();
    Hide();
    if (!openedOverPause_) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelClose();
    }
}

void ShopPanel::InitRows() {
    // Walks a copy, so a row that changes contentList during its call cannot invalidate the loop.
    for (const auto& ref : std::vector<engine::Ref<ShopRow>>(contentList)) {
        if (ShopRow* r = ref.Get()) r->ContentInit();
    }
}

void ShopPanel::RefreshRows() {
    for (const auto& ref : std::vector<engine::Ref<ShopRow>>(contentList)) {
        if (ShopRow* r = ref.Get()) r->CheckBuyEnable();
    }
}

void ShopPanel::UpdateContents() {
    RefreshRows();
    RefreshCrystals();
}

void ShopPanel::RefreshCrystals() {
    if (HaveCrystalUI* ui = haveCrystalUI.Get()) ui->UpdateText();
}

bool ShopPanel::Buy(int price, bool refused, const std::string& refusalKey, const std::function<void()>& add) {
    SaveModel* save = SaveModel::Instance();
    if (!save) return false;
    CommonSaveData& common = save->commonSaveData;
    // Equality is enough: 50 crystals buy at price 50, 49 do not.
    if (common.GetCrystalAmount() < price) {
        shop::ShowCaution("クリスタル不足");
        return false;
    }
    if (refused) {
        shop::ShowCaution(refusalKey);
        return false;
    }
    // Spending and adding both precede the one SaveCall, so the save holds both.
    common.UseCrystal(price);
    add();
    shop::Se(7);
    save->SaveCall();
    UpdateContents();
    return true;
}

bool ShopPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
