#pragma once
// The purchase client on its own, as it runs before (or without) the hub: a save model in
// a temporary folder, the Japanese kakin texts, recorded sounds, and the local store on a
// products file of the test's own, its orders kept beside the saves. Restart() is a new
// run: a new save model reading the file, a new client and store on the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundBackend.h"
#include "core/audio/SoundManager.h"
#include "core/save/SaveModel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/store/LocalStore.h"
#include "shop/store/NewKakinManager.h"

namespace game::testing {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() / ("velmora_shopstore_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "products.json") << R"([
            {"id": "com.velmora.crystal100", "type": "Consumable", "title": "100 crystals", "price": "¥250"},
            {"id": "crystal99", "type": "Consumable", "title": "99 crystals", "price": "¥240"},
            {"id": "dup", "type": "Consumable", "title": "twice", "price": "¥1"}])";
        saveStore_ = std::make_unique<engine::SaveStore>(dir_.string());
        SaveModel::SetStore(saveStore_.get());
        game.world().RegisterScene("Map0", 0, [] {});
        game.world().LoadSceneImmediate("Map0");
        sound = std::make_shared<RecordingSoundBackend>();
        SoundManager::SetDefaultBackend(sound);
        auto* s = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        s->gameObject()->SetTag("SoundManager");
        s->tables = SoundTables{};
        for (int i = 0; i < 20; ++i) s->tables.SystemSE.push_back("system" + std::to_string(i));
        auto* loc = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        loc->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", "ja");
        NewKakinManager::storeFactory = [this]() -> std::unique_ptr<engine::StoreService> {
            engine::LocalStoreOptions o;
            o.productsFile = (dir_ / "products.json").string();
            o.ordersRoot = dir_.string();
            auto made = std::make_unique<engine::LocalStore>(o);
            if (!failConnect.empty()) made->FailNextConnect(std::exchange(failConnect, ""));
            if (!failFetch.empty()) made->FailNextFetchProducts(std::exchange(failFetch, ""));
            return made;
        };
        saveObj_ = engine::GameObject::Create("SaveModel");
        saveObj_->AddComponent<SaveModel>();
    }

    void TearDown() override {
        game.world().DestroyAll();
        NewKakinManager::storeFactory = nullptr;
        SoundManager::SetDefaultBackend(nullptr);
        SaveModel::SetStore(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A client with these records; it connects on its first frame.
    NewKakinManager& Client(std::vector<KakinItem> items) {
        items_ = std::move(items);
        clientObj_ = engine::GameObject::Create("NewKakinManager");
        auto* k = clientObj_->AddComponent<NewKakinManager>();
        k->kakinItemList = items_;
        return *k;
    }
    NewKakinManager& Kakin() { return *NewKakinManager::Instance(); }
    engine::LocalStore& Store() { return *static_cast<engine::LocalStore*>(Kakin().store()); }

    // The app ends and starts again on the same folder.
    void Restart() {
        engine::GameObject::Destroy(clientObj_);
        engine::GameObject::Destroy(saveObj_);
        game.RunFrames(1);
        saveObj_ = engine::GameObject::Create("SaveModel");
        saveObj_->AddComponent<SaveModel>();
        Client(items_);
    }
    void Run(double seconds) { game.Advance(seconds); }
    static CommonSaveData& Common() { return SaveModel::Instance()->commonSaveData; }
    int SystemSe(int n) const { return sound->CountOf(SoundChannel::System, "system" + std::to_string(n)); }

    static KakinItem Item(std::string catalog, std::string google, int paid, int free) {
        KakinItem k;
        k.catalogId = std::move(catalog);
        k.googleId = std::move(google);
        k.amount = paid;
        k.freeAmount = free;
        return k;
    }

    engine::Game game;
    std::shared_ptr<RecordingSoundBackend> sound;
    std::string failConnect, failFetch;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> saveStore_;
    engine::GameObject* saveObj_ = nullptr;
    engine::GameObject* clientObj_ = nullptr;
    std::vector<KakinItem> items_;
};

}  // namespace game::testing
