/*
 * Buys from each crystal shop on the hub and checks what is charged, what is added and what is
 * refused. A test opens a panel, fetches a row by its object name, sets the crystals and presses
 * the row's button; the result shows in the save, the row's texts and the caution box. The caution
 * box stays open after a refusal, so a test that goes on to expect a sale closes it first. The
 * later tests cover how panels share the pause and the back key's list of close actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "field/travel/HeroDeadPanel.h"
#include "shop/shops/BuffBuyContent.h"
#include "shop/shops/GoldBuyContent.h"
#include "shop/shops/MaterialBuyContent.h"
#include "shop/shops/RareItemBuyContent.h"
#include "shop/shops/SkinContent.h"
#include "shop/store/HaveCrystalUI.h"
#include "tests/shop/shops/ShopFixture.h"

namespace game::testing {
namespace {

constexpr int kMiningBoost = 10;  // Value 10

TEST_F(ShopFixture, AnItemCostsItsValueFreeCrystalsFirst) {
    struct Case {
        int paid, free;
        int paidAfter, freeAfter;
    };
    // The price is 10 and free crystals go first. From 4 paid and 6 free nothing is left; from 10
    // and 6 the 6 free go and then 4 paid, leaving 6; from 0 and 12 two free ones stay.
    const Case cases[] = {{4, 6, 0, 0}, {10, 6, 6, 0}, {0, 12, 0, 2}};
    BuffShopPanel& shop = *hub->buffShopPanel;
    shop.PanelInit();
    auto* row = RowNamed<BuffBuyContent>(shop, "BuffRow10");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->valueText.value, "x 10");
    EXPECT_EQ(row->nameText.value, "Mining Boost");
    for (const Case& c : cases) {
        Crystals(c.paid, c.free);
        Slot().GetItemData(kMiningBoost).haveAmount = 0;
        Run(0.2);  // a sound is not repeated within its own frame
        const int bought = SystemSe(7);
        row->PressMyButton();
        EXPECT_EQ(Common().crystal, c.paidAfter) << c.paid << "+" << c.free;
        EXPECT_EQ(Common().freeCrystal, c.freeAfter) << c.paid << "+" << c.free;
        EXPECT_EQ(Slot().GetItemData(kMiningBoost).haveAmount, 1);
        EXPECT_EQ(SystemSe(7), bought + 1);
        EXPECT_EQ(row->haveAmountText.value, "1");
        EXPECT_FALSE(CautionOpen());
    }
    // The last case leaves 2 free crystals, but this text counts the paid ones alone.
    EXPECT_EQ(shop.haveCrystalUI->crystalAmountText.value, "0");
    // Nine crystals are one short.
    Crystals(9, 0);
    row->PressMyButton();
    EXPECT_TRUE(CautionShows("クリスタル不足"));
    EXPECT_EQ(Slot().GetItemData(kMiningBoost).haveAmount, 1);
    EXPECT_EQ(Common().crystal, 9);
}

TEST_F(ShopFixture, TheHundredthItemIsTheLastOne) {
    BuffShopPanel& shop = *hub->buffShopPanel;
    shop.PanelInit();
    auto* row = RowNamed<BuffBuyContent>(shop, "BuffRow0");
    ASSERT_NE(row, nullptr);
    Crystals(50, 0);
    // At 99 one more still fits. The next press, at 100, must be refused before any crystal is
    // taken, so the crystals stay at 49.
    Slot().GetItemData(0).haveAmount = 99;
    row->PressMyButton();
    EXPECT_EQ(Slot().GetItemData(0).haveAmount, 100);
    EXPECT_EQ(row->haveAmountText.value, "100");
    EXPECT_EQ(Common().crystal, 49);
    row->PressMyButton();
    EXPECT_TRUE(CautionShows("持ち物上限"));
    EXPECT_EQ(Slot().GetItemData(0).haveAmount, 100);
    EXPECT_EQ(Common().crystal, 49);
}

TEST_F(ShopFixture, GoldStaysBelowItsLimit) {
    GoldShopPanel& shop = *hub->goldShopPanel;
    shop.PanelInit();
    auto* row = RowNamed<GoldBuyContent>(shop, "GoldRow0");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->addAmount, 100'000);
    const int64_t limit = ResourcesMaster::GetMaxMoney();
    Crystals(100, 0);
    // Gold may not end on the limit itself: 100,000 more from here would reach it and is refused,
    // while starting 1 G lower ends at the limit minus 1 and goes through.
    Slot().gold = limit - 100'000;  // would land on the limit
    row->PressMyButton();
    EXPECT_TRUE(CautionShows("所持金上限"));
    EXPECT_EQ(Slot().gold, limit - 100'000);
    EXPECT_EQ(Common().crystal, 100);
    CloseCaution();
    Slot().gold = limit - 100'001;
    row->PressMyButton();
    EXPECT_FALSE(CautionOpen());
    EXPECT_EQ(Slot().gold, limit - 1);
    EXPECT_EQ(Common().crystal, 90);
    EXPECT_EQ(shop.haveGoldText.value, FormatN0(limit - 1));
}

TEST_F(ShopFixture, AMaterialBundleMustFitWhole) {
    MaterialShopPanel& shop = *hub->materialShopPanel;
    shop.PanelInit();
    auto* row = RowNamed<MaterialBuyContent>(shop, "MaterialRow0");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->amount, 10);
    EXPECT_EQ(row->nameText.value, "Repair Stone x 10");
    EXPECT_EQ(row->valueText.value, "x 5");
    Crystals(10, 0);
    // 990 + 10 = 1,000 is still allowed. From 995 the bundle would reach 1,005, and it is refused
    // as a whole, not cut down to the 5 that fit.
    Give(row->sozaiNum, 990);
    row->PressMyButton();
    EXPECT_EQ(Have(row->sozaiNum), 1'000);
    EXPECT_EQ(row->haveAmountText.value, "1,000");
    EXPECT_EQ(Common().crystal, 5);
    Give(row->sozaiNum, 995);
    row->PressMyButton();
    EXPECT_TRUE(CautionShows("持ち物上限"));
    EXPECT_EQ(Have(row->sozaiNum), 995);
    EXPECT_EQ(Common().crystal, 5) << "a refused bundle costs nothing";
}

TEST_F(ShopFixture, ARareItemReachingItsMaxIsSoldOutAtOnce) {
    RareItemShopPanel& shop = *hub->rareItemShopPanel;
    // One below the maximum and set before PanelInit, so the row opens still for sale and the
    // purchase itself has to turn it to sold out.
    Slot().GetRareItemData(0).haveAmount = 2;  // Max 3, Value 500
    shop.PanelInit();
    auto* row = RowNamed<RareItemBuyContent>(shop, "RareRow0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->valueText.value, "x 500");
    EXPECT_TRUE(row->myButton.value);
    Crystals(500, 0);
    row->PressMyButton();
    EXPECT_EQ(Slot().GetRareItemData(0).haveAmount, 3);
    EXPECT_EQ(Common().crystal, 0);
    EXPECT_EQ(row->valueText.value, "Sold out");
    EXPECT_FALSE(row->myButton.value);
    // The row's own flag and the Button component in the scene are checked apart, since the player
    // presses the latter.
    EXPECT_FALSE(Named("RareRow0Button")->GetComponent<engine::Button>()->interactable());
    Crystals(500, 0);
    // Called directly, past the disabled button, so the row itself has to refuse and leave the 500
    // crystals alone.
    row->PressMyButton();
    EXPECT_EQ(Common().crystal, 500);
}

// Every crystal purchase one crystal short, then with exactly its price: refused and
// free, then bought down to 0 crystals (free ones counted with the paid).
TEST_F(ShopFixture, EachPurchaseOneCrystalShortThenExactlyPaid) {
    // The fields are functions, so held reads the save afresh before and after each press.
    struct Case {
        const char* row;
        std::function<ShopPanel&()> shop;
        std::function<int()> held;  // what the row adds to
    };
    // Gold is counted in thousands to fit the int that held returns; the 100,000 of GoldRow0 still
    // shows as 100 more.
    const Case cases[] = {
        {"BuffRow10", [this]() -> ShopPanel& { return *hub->buffShopPanel; },
         [] { return Slot().GetItemData(kMiningBoost).haveAmount; }},
        {"GoldRow0", [this]() -> ShopPanel& { return *hub->goldShopPanel; },
         [] { return static_cast<int>(Slot().gold / 1000); }},
        {"MaterialRow0", [this]() -> ShopPanel& { return *hub->materialShopPanel; },
         [this] { return Have(RowNamed<MaterialBuyContent>(*hub->materialShopPanel, "MaterialRow0")->sozaiNum); }},
        {"RareRow0", [this]() -> ShopPanel& { return *hub->rareItemShopPanel; },
         [] { return Slot().GetRareItemData(0).haveAmount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ShopPanel& shop = c.shop();
        shop.PanelInit();
        ShopRow* row = RowNamed<ShopRow>(shop, c.row);
        ASSERT_NE(row, nullptr);
        int price = 0;
        // Gold and material rows carry their price themselves, while items and rare items look it
        // up in their master table by itemNum. A row that matches none of the casts leaves the
        // price at 0, which the ASSERT below catches.
        if (auto* b = dynamic_cast<BuffBuyContent*>(row)) price = ResourcesMaster::Instance()->itemTable->masters[static_cast<size_t>(b->itemNum)].Value;
        if (auto* g = dynamic_cast<GoldBuyContent*>(row)) price = g->value;
        if (auto* m = dynamic_cast<MaterialBuyContent*>(row)) price = m->value;
        if (auto* r = dynamic_cast<RareItemBuyContent*>(row)) price = ResourcesMaster::Instance()->rareItemTable->masters[static_cast<size_t>(r->itemNum)].Value;
        // A price of 1 would make the paid amount below, price - 2, negative.
        ASSERT_GT(price, 1);
        EXPECT_EQ(row->valueText.value, "x " + std::to_string(price));
        const int before = c.held();
        // Paid and free together are one short. For a price of 10 that is 8 + 1 = 9, refused with
        // both amounts untouched; the second press has 9 + 1 = 10 and uses up both.
        Crystals(price - 2, 1);
        row->PressMyButton();
        EXPECT_TRUE(CautionShows("クリスタル不足"));
        EXPECT_EQ(c.held(), before);
        EXPECT_EQ(Common().crystal, price - 2);
        EXPECT_EQ(Common().freeCrystal, 1);
        CloseCaution();
        Crystals(price - 1, 1);
        row->PressMyButton();
        EXPECT_FALSE(CautionOpen());
        EXPECT_GT(c.held(), before);
        EXPECT_EQ(Common().GetCrystalAmount(), 0);
        // Each shop is closed again before the next one is opened.
        shop.SelfClose();
    }
}

TEST_F(ShopFixture, PickingASkinRecoloursTheRowsAndSaves) {
    SkinShopPanel& shop = *hub->skinShopPanel;
    ASSERT_EQ(shop.skinContentList.size(), 11u);
    shop.PanelInit();
    EXPECT_EQ(shop.skinContentList[1]->bg->color, (engine::Color{1, 0, 0, 1})) << "look 1 is the default";
    // The second 3 presses the look that is already in use, so the colours must stay as they are
    // while the tone plays again.
    for (int pick : {3, 3}) {
        Run(0.2);
        const int tone = SystemSe(5);
        shop.skinContentList[static_cast<size_t>(pick)]->PressMyButton();
        EXPECT_EQ(Slot().heroImageNum, pick);
        EXPECT_EQ(SystemSe(5), tone + 1) << "the look in use may be picked again";
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(shop.skinContentList[static_cast<size_t>(i)]->bg->color,
                      i == pick ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1))
                << i;
        }
    }
    // Both presses reach the hook: picking the look in use is passed on just like a change.
    EXPECT_EQ(skinChanges, (std::vector<int>{3, 3}));
}

// A shop or the sale opened over nothing lifts the pause when it closes; opened from the
// shop hub, it leaves the pause to the hub.
TEST_F(ShopFixture, ShopsLiftThePauseOnlyWhenNothingWasPausedBeneath) {
    std::vector<Panel*> panels = {hub->buffShopPanel.Get(), hub->rareItemShopPanel.Get(), hub->materialShopPanel.Get(),
                                  hub->goldShopPanel.Get(), hub->skinShopPanel.Get(), hub->sozaiSellPanel.Get()};
    for (Panel* p : panels) {
        SCOPED_TRACE(p->gameObject()->name());
        p->PanelInit();
        EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
        p->SelfClose();
        EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
        EXPECT_FALSE(p->gameObject()->activeSelf());

        // The second round has the shop hub open beneath, so the pause must outlast the shop and
        // end only with the hub.
        hub->shopSelectPanel->PanelInit();
        p->PanelInit();
        p->SelfClose();
        EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen()) << "the hub is still open";
        hub->shopSelectPanel->SelfClose();
        EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
        // Every close action added while opening has been taken back by now; one left behind would
        // still be in the back key's list with its panel closed.
        EXPECT_TRUE(backKey->closeActionList.empty());
    }
}

TEST_F(ShopFixture, TheCrystalShopLeavesThePauseAloneAndTheDeathPanelOpensIt) {
    // Opened through the death panel's hook and not by PanelInit, so the link between the two is
    // tested as well.
    HeroDeadPanel::openCrystalShop();
    KakinShopPanel& shop = *hub->kakinShopPanel;
    EXPECT_TRUE(shop.gameObject()->activeSelf());
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(shop.haveCrystalUI->freeCrystalAmountText.value, "Free 0");
    // Beneath the caution box, which tells why a purchase is refused.
    EXPECT_LT(shop.transform().GetSiblingIndex(), hub->cautionPanel->transform().GetSiblingIndex());
    shop.SelfClose();
    EXPECT_FALSE(shop.gameObject()->activeSelf());
    EXPECT_TRUE(backKey->closeActionList.empty());
}

}  // namespace
}  // namespace game::testing
