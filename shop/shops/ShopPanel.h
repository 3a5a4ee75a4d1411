#pragma once
// What the crystal shops share: the held-crystal display, the purchase (refusals in
// order, then spend, add, system sound 7, save, refresh) and the pause rule. A shop opened
// with nothing paused beneath lifts the pause when it closes; one opened over the shop hub
// (or any other panel) leaves it to that panel.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace game {

class HaveCrystalUI;
class ShopRow;

class ShopPanel : public Panel {
public:
    engine::Ref<HaveCrystalUI> haveCrystalUI;
    // The rows placed in the shop (the gold shop's rows act on their own).
    std::vector<engine::Ref<ShopRow>> contentList;

    void PanelInit() override;
    void SelfClose() override;
    // Every row's CheckBuyEnable, then the crystal display.
    virtual void UpdateContents();
    void RefreshCrystals();

    // A purchase for price crystals: refused with "クリスタル不足" below the price, then with
    // refusalKey when refused is true; otherwise the crystals are spent, add runs, and the
    // shop saves and refreshes. True when bought.
    bool Buy(int price, bool refused, const std::string& refusalKey, const std::function<void()>& add);

    bool isOpen() const;
    bool openedOverPause() const { return openedOverPause_; }

protected:
    // ContentInit, and CheckBuyEnable, of every row.
    virtual void InitRows();
    virtual void RefreshRows();

private:
    bool openedOverPause_ = false;
};

}  // namespace game
