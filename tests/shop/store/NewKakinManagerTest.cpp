/*
 * Takes purchases through the local store from connection to confirmed order. Client makes a
 * manager for the given records, Run lets game time pass for the connection or a purchase, and
 * Restart stands for the next run on the saved data. The save shows what was granted, and the
 * store's count of open orders shows what is not yet confirmed. Between grant and confirmation the
 * order's id stays in grantedOrderIds, which keeps a second delivery from granting again.
 */
#include <gtest/gtest.h>

#include "engine/runtime/GameObject.h"
#include "shop/store/HaveCrystalUI.h"
#include "shop/store/KakinShopPanel.h"
#include "tests/shop/store/StoreFixture.h"

namespace game::testing {
namespace {

// Connect, fetch the products and the open orders.
constexpr double kReady = 0.6;
// A purchase becomes pending, is granted and confirmed.
constexpr double kBought = 1.0;

// A record to sell and what the save must hold after one purchase of it.
struct GrantCase {
    KakinItem item;
    int paid, free;
    bool noAds;
};

TEST_F(StoreFixture, APaidOrderGrantsItsRecordAndOnlyLargePaidPacksRemoveTheAdverts) {
    // 100 paid crystals remove the adverts; 99 paid do not, even with 500 free ones on top, so
    // free crystals do not count towards it.
    const GrantCase cases[] = {
        {Item("crystal100", "com.velmora.crystal100", 100, 0), 100, 0, true},
        // Blank googleId: registered and bought under the trimmed catalogId.
        {Item("  crystal99 ", "   ", 99, 500), 99, 500, false},
    };
    // A shop's display, closed: a grant refreshes it too.
    auto* display = engine::GameObject::Create("ClosedShopCrystals")->AddComponent<HaveCrystalUI>();
    display->gameObject()->SetActive(false);
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.item.catalogId);
        // Crystals, purchase count and the advert flag would otherwise carry over from the case
        // before.
        Common() = CommonSaveData{};
        NewKakinManager& k = Client({c.item});
        Run(kReady);
        ASSERT_TRUE(k.IsReady());
        const int tone = SystemSe(13);
        k.Purchase(0);
        Run(kBought);
        EXPECT_EQ(Common().crystal, c.paid);
        EXPECT_EQ(Common().freeCrystal, c.free);
        EXPECT_EQ(Common().kakinCount, 1);
        EXPECT_EQ(Common().isNoAds, c.noAds);
        EXPECT_EQ(SystemSe(13), tone + 1);
        EXPECT_EQ(display->crystalAmountText.value, std::to_string(c.paid));
        EXPECT_EQ(Store().openOrderCount(), 0u) << "confirmed";
        EXPECT_TRUE(Common().grantedOrderIds.empty()) << "dropped once confirmed";
        // Saved without any hub: the next run reads the crystals back.
        Restart();
        EXPECT_EQ(Common().crystal, c.paid);
        EXPECT_EQ(Common().kakinCount, 1);
        // Each case makes its own manager, so this one is destroyed and a frame is run before the
        // next.
        engine::GameObject::Destroy(Kakin().gameObject());
        game.RunFrames(1);
    }
}

TEST_F(StoreFixture, TwoRecordsOfOneStoreIdGrantTheFirst) {
    // Trimmed, " dup " is the same store id as "dup". Buying the second record therefore grants
    // the 10 of the first, not 20.
    NewKakinManager& k = Client({Item("first", "dup", 10, 0), Item("second", " dup ", 20, 0)});
    Run(kReady);
    k.Purchase(1);
    Run(kBought);
    EXPECT_EQ(Common().crystal, 10);
    EXPECT_EQ(Store().openOrderCount(), 0u);
}

TEST_F(StoreFixture, PurchasesThatCannotStartChangeNothing) {
    NewKakinManager& k = Client({Item("crystal100", "com.velmora.crystal100", 100, 0), Item("  ", "crystal99", 99, 0)});
    k.Purchase(0);  // not connected yet: "IAP not ready"
    Run(kReady);
    k.Purchase(1);  // a blank catalogId is not offered: "Product not fetched"
    k.Purchase(2);  // outside the list
    k.Purchase(-1);
    // Long enough for a purchase to finish, so an order started by one of these calls would show
    // below.
    Run(kBought);
    EXPECT_EQ(Store().openOrderCount(), 0u);
    EXPECT_EQ(Common().crystal, 0);
    EXPECT_EQ(Common().kakinCount, 0);
}

TEST_F(StoreFixture, AnOrderDeliveredAgainAfterARestartIsConfirmedNotGrantedTwice) {
    NewKakinManager& k = Client({Item("crystal100", "com.velmora.crystal100", 100, 20)});
    Run(kReady);
    // The grant is saved but its confirmation gets lost, so the crystals are in the save while the
    // order stays open and its id stays in the ledger.
    Store().LoseNextConfirm();
    k.Purchase(0);
    Run(kBought);
    ASSERT_EQ(Common().crystal, 100);
    ASSERT_EQ(Store().openOrderCount(), 1u) << "the store never heard the confirmation";
    ASSERT_EQ(Common().grantedOrderIds.size(), 1u);

    Restart();
    EXPECT_EQ(Common().grantedOrderIds.size(), 1u) << "the ledger was saved with the grant";
    // The open order is delivered again. Its id is in the ledger, so it is only confirmed: no
    // second 100 + 20, no second count, and the id is dropped afterwards.
    Run(kReady + 0.3);
    EXPECT_EQ(Common().crystal, 100);
    EXPECT_EQ(Common().freeCrystal, 20);
    EXPECT_EQ(Common().kakinCount, 1);
    EXPECT_EQ(Store().openOrderCount(), 0u) << "confirmed this time";
    EXPECT_TRUE(Common().grantedOrderIds.empty());
}

TEST_F(StoreFixture, APaidOrderWithoutItsRecordIsLeftOpen) {
    NewKakinManager& k = Client({Item("crystal100", "com.velmora.crystal100", 100, 0)});
    Run(kReady);
    k.Purchase(0);
    // The record goes before the store reports the order paid.
    k.kakinItemList[0].catalogId = "renamed";
    Run(kBought);
    EXPECT_EQ(Common().crystal, 0);
    EXPECT_EQ(Common().kakinCount, 0);
    // Without a record nothing tells how many crystals to grant. The order is not confirmed, so
    // the paid purchase stays on the store's books.
    EXPECT_EQ(Store().openOrderCount(), 1u);
    EXPECT_TRUE(Common().grantedOrderIds.empty());
}

TEST_F(StoreFixture, OpeningTheCrystalShopRetriesAFailedConnectionOrFetch) {
    for (bool connection : {true, false}) {
        SCOPED_TRACE(connection ? "connection" : "fetch");
        (connection ? failConnect : failFetch) = "StoreUnavailable";
        // Nothing in this loop clears the failure set above; the retry can succeed because it
        // strikes the first attempt only.
        NewKakinManager& k = Client({Item("crystal100", "com.velmora.crystal100", 100, 0)});
        Run(kReady);
        ASSERT_FALSE(k.IsReady());
        // This tells the two failures apart: after a failed fetch the connection stands, though
        // the manager is not ready.
        EXPECT_EQ(k.connected(), !connection);
        auto* shopObj = engine::GameObject::Create("KakinShopPanel");
        auto* shop = shopObj->AddComponent<KakinShopPanel>();
        // This panel is made by hand, so it needs a price text for the single record.
        shop->priceTexts.resize(1);
        shop->PanelInit();
        Run(kReady);
        EXPECT_TRUE(k.IsReady());
        // PanelInit ran before the products had arrived, so the prices are written once more.
        shop->UpdatePrices();
        EXPECT_EQ(shop->priceTexts[0].value, "¥250");
        engine::GameObject::Destroy(shopObj);
        engine::GameObject::Destroy(k.gameObject());
        game.RunFrames(1);
    }
}

TEST(HaveCrystalUI, TheFreeLineMarksFreeCrystalsWithAPlus) {
    // Without the string tables the kakin text is empty; the rest of the line stands.
    EXPECT_EQ(HaveCrystalUI::FreeLine(0), " 0");
    // The plus takes the place of the space, and thousands are grouped.
    EXPECT_EQ(HaveCrystalUI::FreeLine(1'500), "+1,500");
}

TEST_F(StoreFixture, TheHeldCrystalsShowPaidAndFreeWithTheKakinText) {
    auto* ui = engine::GameObject::Create("HaveCrystalUI")->AddComponent<HaveCrystalUI>();
    Common().crystal = 12'345;
    ui->UpdateText();
    EXPECT_EQ(ui->crystalAmountText.value, "12,345");
    EXPECT_EQ(ui->freeCrystalAmountText.value, "無償 0");
    Common().freeCrystal = 1'500;
    ui->UpdateText();
    EXPECT_EQ(ui->freeCrystalAmountText.value, "無償+1,500");
}

}  // namespace
}  // namespace game::testing
