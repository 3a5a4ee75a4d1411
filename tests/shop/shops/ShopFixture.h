/*
 * Extends the workshop fixture so that shop tests can buy and sell against real tables and a live
 * save. SetUp runs the base first, since the hub and the resource master it fills come from there,
 * then loads the tables before it builds the shops and installs their hooks. The helpers work on
 * the save through the SaveModel singleton and find rows and objects by name.
 */
#pragma once
// The hub as the game builds it with the workshop and the shops on it, the real item,
// rare-item and material tables, the shops' scene data, and the local store on the game's
// products with its orders in a folder of the test's own.
#include <filesystem>

#include "core/masterdata/ItemTable.h"
#include "core/masterdata/RareItemTable.h"
#include "engine/store/LocalStore.h"
#include "shop/hub/ShopBuilder.h"
#include "shop/sale/SozaiSellPanel.h"
#include "shop/shops/BuffShopPanel.h"
#include "shop/shops/GoldShopPanel.h"
#include "shop/shops/MaterialShopPanel.h"
#include "shop/shops/RareItemShopPanel.h"
#include "shop/shops/ShopRow.h"
#include "shop/shops/ShopSelectPanel.h"
#include "shop/shops/SkinContent.h"
#include "shop/shops/SkinShopPanel.h"
#include "shop/store/KakinShopPanel.h"
#include "shop/store/NewKakinManager.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {

class ShopFixture : public WorkshopFixture {
protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        static int counter = 0;
        // The process id keeps test processes that run at once apart, and the counter does so for
        // tests within one process.
        orders_ = std::filesystem::temp_directory_path() / ("velmora_shoporders_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(orders_);
        // The factory is static and captures this fixture, so TearDown has to clear it before the
        // fixture is gone.
        NewKakinManager::storeFactory = [this]() -> std::unique_ptr<engine::StoreService> {
            engine::LocalStoreOptions o;
            o.productsFile = std::string(VELMORA_SOURCE_DIR) + "/data/products.json";
            o.ordersRoot = orders_.string();
            return std::make_unique<engine::LocalStore>(o);
        };
        rm->itemTable = std::make_unique<ItemTable>();
        rm->itemTable->LoadPlainText(Table("item"), "item");
        rm->rareItemTable = std::make_unique<RareItemTable>();
        rm->rareItemTable->LoadPlainText(Table("rareItem"), "rareItem");
        ShopBuilder::Build(hub);
        ShopBuilder::InstallHooks();
        SkinContent::changeSkin = [this](int s) { skinChanges.push_back(s); };
        game.RunFrames(1);
    }
    void TearDown() override {
        ShopBuilder::UninstallHooks();
        WorkshopFixture::TearDown();
        NewKakinManager::storeFactory = nullptr;
        std::error_code ec;
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test.
        std::filesystem::remove_all(orders_, ec);
    }

    static CommonSaveData& Common() { return SaveModel::Instance()->commonSaveData; }
    void Crystals(int paid, int free) {
        Common().crystal = paid;
        Common().freeCrystal = free;
    }
    // The count runs on through a test, so callers note it first and compare the difference.
    int SystemSe(int n) const { return sound->CountOf(SoundChannel::System, "system" + std::to_string(n)); }
    // The row of a shop whose object has that name.
    template <class Row>
    static Row* RowNamed(ShopPanel& shop, const std::string& name) {
        // The first row with the name ends the search; the result is null both when there is none
        // and when the row is of another type than Row.
        for (const auto& r : shop.contentList) {
            if (r && r->gameObject()->name() == name) return dynamic_cast<Row*>(r.Get());
        }
        return nullptr;
    }
    static engine::GameObject* Named(const std::string& name) {
        // Objects on their way out are skipped, so a name used again finds the live object.
        for (auto& o : engine::World::Get().objects()) {
            if (o->name() == name && !o->IsDestroying()) return o.get();
        }
        return nullptr;
    }
    bool CautionOpen() const { return hub->cautionPanel->gameObject()->activeSelf(); }
    void CloseCaution() { hub->cautionPanel->SelfClose(); }

    // The looks passed to the changeSkin hook, in order and with repeats.
    std::vector<int> skinChanges;

private:
    std::filesystem::path orders_;
};

}  // namespace game::testing
