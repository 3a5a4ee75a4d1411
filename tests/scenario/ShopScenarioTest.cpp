// The shops through the real game, with the local store: from the menu bar the shop hub,
// a crystal pack bought in the crystal shop, a potion and a mining boost in the item shop,
// materials sold for gold, the potion and the boost used from the item list; a second pack whose confirmation the store loses; quitting
// through the confirmation and starting again finds the crystals, the items and the gold,
// and the lost order, delivered again, is confirmed without a second grant. The
// shopkeeper on the surface opens the hub; the death panel's crystal shop is wired.
// Screenshots of the crystal shop, the material shop and the sale panel.
#include <filesystem>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/storage/SaveStore.h"
#include "engine/store/LocalStore.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/HeroDeadPanel.h"
#include "shop/sale/SozaiSellPanel.h"
#include "shop/store/NewKakinManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

constexpr int kPotion = 0;        // 1 crystal
constexpr int kMiningBoost = 10;  // 10 crystals
constexpr int kGravel = 4;        // sells for 17 G

class ShopScenario : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static game::CommonSaveData& Common() { return Save().commonSaveData; }
    static engine::LocalStore& Store() {
        return *static_cast<engine::LocalStore*>(game::NewKakinManager::Instance()->store());
    }
    void SeedSave() {
        WriteSave([](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            slot.gold = 1'000;
            slot.GetSozaiData(kGravel).haveAmount = 20;
            slot.GetSozaiData(kGravel).isFirstGot = true;
            slot.sozaiSellBairituIndex = 2;  // step 100
        });
    }
};

TEST_F(ShopScenario, BuyCrystalsAndItemsSellMaterialsQuitAndComeBack) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    ASSERT_TRUE(RunUntil([] { return game::NewKakinManager::Instance() && game::NewKakinManager::Instance()->IsReady(); }, 5));

    ASSERT_TRUE(Press("MenuBarShopButton"));
    ASSERT_TRUE(Shown("ShopSelectPanel"));
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    ASSERT_TRUE(Press("ShopSelectKakinButton"));
    ASSERT_TRUE(Shown("KakinShopPanel"));
    EXPECT_EQ(TextOf("KakinButton1Price"), "$1.99") << "the English store's price";
    ASSERT_TRUE(Press("KakinButton1"));  // 100 paid + 10 free
    ASSERT_TRUE(RunUntil([] { return Common().crystal == 100; }, 5));
    EXPECT_EQ(Common().freeCrystal, 10);
    EXPECT_TRUE(Common().isNoAds);
    EXPECT_EQ(TextOf("KakinShopCrystalText"), "100");
    EXPECT_EQ(TextOf("KakinShopFreeCrystalText"), "Free+10");
    EXPECT_EQ(TextOf("CrystalText"), "110") << "the header";
    ASSERT_TRUE(RunUntil([] { return Store().openOrderCount() == 0; }, 2));
    ASSERT_TRUE(Press("KakinShopCloseButton"));

    ASSERT_TRUE(Press("ShopSelectBuffButton"));
    ASSERT_TRUE(Press("BuffRow0Button"));
    ASSERT_TRUE(Press("BuffRow10Button"));
    EXPECT_EQ(Slot().GetItemData(kPotion).haveAmount, 1);
    EXPECT_EQ(Slot().GetItemData(kMiningBoost).haveAmount, 1);
    EXPECT_EQ(Common().freeCrystal, 0) << "free crystals go first";
    EXPECT_EQ(Common().crystal, 99);
    EXPECT_EQ(TextOf("BuffRow10Have"), "1");
    ASSERT_TRUE(Press("BuffShopPanelCloseButton"));
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen()) << "the hub is still open";

    ASSERT_TRUE(Press("ShopSelectSellButton"));
    ASSERT_TRUE(Shown("SozaiSellContent4")) << game::CommonCanvas::Instance()->sozaiSellPanel->contentList.size() << " " << (Any("SozaiSellContent4") != nullptr) << Shown("SozaiSellPanel") << " held " << Slot().GetSozaiData(kGravel).haveAmount;
    ASSERT_TRUE(Press("SozaiSellContentAdd4"));
    EXPECT_EQ(TextOf("SozaiSellTotalText"), "340");
    EXPECT_EQ(TextOf("SozaiSellAfterText"), "1,340");
    ASSERT_TRUE(Hold("SozaiSellButton", 1.3));
    EXPECT_EQ(Slot().gold, 1'340);
    EXPECT_EQ(Slot().GetSozaiData(kGravel).haveAmount, 0);
    EXPECT_FALSE(Shown("SozaiSellContent4"));
    ASSERT_TRUE(Press("SozaiSellCloseButton"));
    ASSERT_TRUE(Press("ShopSelectCloseButton"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());

    // The bought potion and boost are used from the item list.
    game::HeroStatusManager& status = *game::Hero::Instance()->heroStatusManager;
    status.nowHp = 1;
    ASSERT_TRUE(Press("MenuBarItemButton"));
    ASSERT_TRUE(Press("ItemUseButton0"));
    EXPECT_GT(status.nowHp, 1);
    ASSERT_TRUE(Press("ItemUseButton10"));
    ASSERT_TRUE(Press("ItemConfirmUseButton"));
    EXPECT_EQ(Slot().kakinItemKouka[kMiningBoost], 1);
    EXPECT_EQ(Slot().GetItemData(kPotion).haveAmount, 0);
    EXPECT_EQ(Slot().GetItemData(kMiningBoost).haveAmount, 0);
    ASSERT_TRUE(Press("ItemPanelCloseButton"));

    // A pack whose confirmation never reaches the store.
    Store().LoseNextConfirm();
    ASSERT_TRUE(Press("MenuBarShopButton"));
    ASSERT_TRUE(Press("ShopSelectKakinButton"));
    ASSERT_TRUE(Press("KakinButton0"));  // 60 paid
    ASSERT_TRUE(RunUntil([] { return Common().crystal == 159; }, 5));
    Run(0.5);
    EXPECT_EQ(Store().openOrderCount(), 1u);
    ASSERT_TRUE(Press("KakinShopCloseButton"));
    ASSERT_TRUE(Press("ShopSelectCloseButton"));

    QuitByBackKey();
    Boot();
    EnterHomeMap();
    ASSERT_TRUE(RunUntil([] { return game::NewKakinManager::Instance()->IsReady() && Store().openOrderCount() == 0; }, 5))
        << "the order came again and was confirmed";
    EXPECT_EQ(Common().crystal, 159) << "granted once";
    EXPECT_EQ(Common().kakinCount, 2);
    EXPECT_TRUE(Common().grantedOrderIds.empty());
    EXPECT_EQ(Slot().GetItemData(kPotion).haveAmount, 0);
    EXPECT_EQ(Slot().GetItemData(kPotion).useAmount, 1);
    EXPECT_EQ(Slot().GetItemData(kMiningBoost).haveAmount, 0);
    EXPECT_EQ(Slot().kakinItemKouka[kMiningBoost], 1) << "the boost still runs";
    EXPECT_EQ(Slot().gold, 1'340);
    EXPECT_EQ(Slot().GetSozaiData(kGravel).haveAmount, 0);
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
}

// A crystal pack whose grant cannot be written (the save store fails the write): the
// order stays open with the store; the next start delivers it again and it is granted
// once, not twice, and confirmed.
TEST_F(ShopScenario, APurchaseWhoseGrantCannotBeSavedIsGrantedOnceOnTheNextStart) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    ASSERT_TRUE(RunUntil([] { return game::NewKakinManager::Instance() && game::NewKakinManager::Instance()->IsReady(); }, 5));
    ASSERT_TRUE(Press("MenuBarShopButton"));
    ASSERT_TRUE(Press("ShopSelectKakinButton"));
    ASSERT_TRUE(Shown("KakinShopPanel"));
    // Every write of the save fails from now on (the store is hit again before each frame).
    auto failing = [this](double seconds, const std::function<bool()>& until) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (until && until()) return true;
            game::SaveModel::Store().InjectFault(engine::SaveStore::Step::WriteTemp, engine::SaveStore::Fault::Fail);
            app->game().RunFrames(1);
        }
        return !until || until();
    };
    game::SaveModel::Store().InjectFault(engine::SaveStore::Step::WriteTemp, engine::SaveStore::Fault::Fail);
    ASSERT_TRUE(Press("KakinButton1"));  // 100 paid + 10 free
    ASSERT_TRUE(failing(5, [] { return Common().crystal == 100; }));
    // The shop is left and opened again (its prices fetched anew, the open order with them).
    ASSERT_TRUE(Press("KakinShopCloseButton"));
    ASSERT_TRUE(Press("ShopSelectKakinButton"));
    failing(3, nullptr);
    EXPECT_EQ(Store().openOrderCount(), 1u) << "confirmed though the grant is not on disk";
    EXPECT_EQ(Common().grantedOrderIds.size(), 1u);
    EXPECT_EQ(Common().crystal, 100) << "granted twice";
    // The game ends with the store still failing: nothing of the grant reaches the disk.
    game::SaveModel::Store().InjectFault(engine::SaveStore::Step::WriteTemp, engine::SaveStore::Fault::Fail);
    app.reset();
    game::SaveModel::Store().ClearFaults();
    engine::Device::ResetForTests();

    Boot();
    EnterHomeMap();
    ASSERT_TRUE(RunUntil([] { return game::NewKakinManager::Instance() && game::NewKakinManager::Instance()->IsReady(); }, 5));
    ASSERT_TRUE(RunUntil([] { return Store().openOrderCount() == 0; }, 5));
    Run(1.0);
    EXPECT_EQ(Common().crystal, 100);
    EXPECT_EQ(Common().freeCrystal, 10);
    EXPECT_TRUE(Common().grantedOrderIds.empty()) << "the ledger forgets a confirmed order";
    EXPECT_EQ(TextOf("CrystalText"), "110") << "the header";

    // And once more: nothing is delivered or granted again.
    Restart();
    EnterHomeMap();
    ASSERT_TRUE(RunUntil([] { return game::NewKakinManager::Instance() && game::NewKakinManager::Instance()->IsReady(); }, 5));
    Run(2.0);
    EXPECT_EQ(Store().openOrderCount(), 0u);
    EXPECT_EQ(Common().crystal, 100);
    EXPECT_EQ(Common().freeCrystal, 10);
}

TEST_F(ShopScenario, TheShopkeeperOpensTheHubAndTheDeathPanelTheCrystalShop) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    engine::GameObject* npc = Any("ShopNpc");
    ASSERT_NE(npc, nullptr) << "map 0 places the shopkeeper";
    const engine::Vector3 at = npc->transform().position();
    game::FieldHooks::Get().setHeroPos(at.x + 1.0f, at.y);
    Run(0.2);
    ASSERT_TRUE(Shown("ShopSelectPanel"));
    ASSERT_TRUE(Press("ShopSelectCloseButton"));
    Run(0.5);
    EXPECT_FALSE(Shown("ShopSelectPanel")) << "once per approach";

    ASSERT_TRUE(static_cast<bool>(game::HeroDeadPanel::openCrystalShop));
    game::HeroDeadPanel::openCrystalShop();
    app->game().RunFrames(1);
    EXPECT_TRUE(Shown("KakinShopPanel"));
}

TEST_F(ShopScenario, ScreenshotsOfTheCrystalShopTheMaterialShopAndTheSale) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.crystal = 1'234;
        s.commonSaveData.freeCrystal = 1'500;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.gold = 25'000;
        for (int n : {0, 4, 7, 24, 53, 62}) {
            slot.GetSozaiData(n).haveAmount = 10 + n;
            slot.GetSozaiData(n).isFirstGot = true;
        }
    });
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    ASSERT_TRUE(RunUntil([] { return game::NewKakinManager::Instance()->IsReady(); }, 5));
    ASSERT_NE(Shot("shop_menu_bar"), nullptr);

    ASSERT_TRUE(Press("MenuBarShopButton"));
    Run(0.3);
    ASSERT_NE(Shot("shop_hub"), nullptr);
    ASSERT_TRUE(Press("ShopSelectKakinButton"));
    Run(0.3);
    auto img = Shot("shop_crystal_shop");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(TextOf("KakinShopFreeCrystalText"), "Free+1,500");
    ASSERT_TRUE(Press("KakinShopCloseButton"));

    ASSERT_TRUE(Press("ShopSelectMaterialButton"));
    Run(0.3);
    EXPECT_EQ(TextOf("MaterialRow0Have"), "63");
    ASSERT_NE(Shot("shop_material_shop"), nullptr);
    ASSERT_TRUE(Press("MaterialShopPanelCloseButton"));

    ASSERT_TRUE(Press("ShopSelectSellButton"));
    ASSERT_TRUE(Press("SozaiSellContentAdd7"));
    ASSERT_TRUE(Press("SozaiSellContentAdd24"));
    Run(0.3);
    ASSERT_NE(Shot("shop_sale"), nullptr);
}

}  // namespace
}  // namespace scenario
