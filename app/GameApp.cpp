#include "app/GameApp.h"

#include <spdlog/spdlog.h>

#include "app/DigLoopHooks.h"
#include "app/FieldSeams.h"
#include "core/ads/BannerAdManager.h"
#include "core/audio/SoundManager.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/MasterSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/startup/StartupHooks.h"
#include "core/startup/StartupScenes.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/LocateText.h"
#include "core/ui/MapNameAnimation.h"
#include "core/ui/Owabi.h"
#include "engine/ads/LocalBanner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "field/effects/EffectScene.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroBuilder.h"
#include "field/hero/HeroAttackHooks.h"
#include "field/hero/HeroHooks.h"
#include "field/hero/Syuriken.h"
#include "field/map/MapMaster.h"
#include "field/stones/BattleTemplates.h"
#include "field/map/MapScenes.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/WorkshopBuilder.h"
#include "field/travel/TravelHooks.h"
#include "field/npc/ExchangeNPC.h"
#include "field/npc/NpcHooks.h"
#include "field/world/WorldHooks.h"
#include "progression/enchant/EnchantBuilder.h"
#include "progression/status/StatusBuilder.h"
#include "shop/hub/ShopBuilder.h"
#include "shop/items/ItemBuilder.h"
#include "shop/items/ItemWorld.h"
#include "progression/status/BombBuilder.h"
#include "progression/status/CollectionBuilder.h"
#include "progression/fishing/FishingBuilder.h"
#include "shop/online/OnlineBuilder.h"
#include "shop/settings/SettingsBuilder.h"

namespace velmora {

namespace {

using game::CommonCanvas;

game::HeaderPanel* Header() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->headerPanel.Get() : nullptr;
}

void CloseHubLoading() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (game::LoadingPanel* p = hub->loadingPanel.Get()) p->SelfClose();
    }
}

// The drill in hand: the owned drill whose id stands in the equip slot setDrillIndex
// (none for a negative or empty slot). The hero's status manager keeps it as
// currentDrill once it exists; until then the save answers.
game::DrillSaveData* DrillInHand() {
    game::SaveSlot* slot = game::FrameHooks::Slot();
    if (!slot) return nullptr;
    const int index = slot->heroData.setDrillIndex;
    const auto& ids = slot->heroData.activeDrillUniqueIdList;
    if (index < 0 || static_cast<size_t>(index) >= ids.size() || ids[static_cast<size_t>(index)] == 0) return nullptr;
    return slot->GetDrillData(ids[static_cast<size_t>(index)]);
}

bool HoldsFishingDrill() {
    const game::DrillSaveData* d = DrillInHand();
    const game::ResourcesMaster* rm = game::ResourcesMaster::Instance();
    const game::DrillData* row = d && rm && rm->drillTable ? rm->drillTable->Row(d->drillTableNumber) : nullptr;
    return row && row->IsFishing();
}

// The main camera (persistent); the hero moves it onto his camera point.
void EnsureCamera() {
    if (!engine::GameObject::FindWithTag("MainCamera") || !engine::Camera::main() ||
        !engine::Camera::main()->gameObject()->isPersistent()) {
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->orthographicSize = 12.0f;
        cam->backgroundColor = engine::Color::FromRGBA32(20, 16, 14);
        camObj->transform().SetPosition({0, 0, -10});
        engine::GameObject::DontDestroyOnLoad(camObj);
    }
}

// ---- The hero ----------------------------------------------------------------------
// The persistent hero object, built from data/scenes/hero.json; every map scene gets
// its movement stick (see InstallHeroHooks).
void EnsureHero() {
    if (!game::Hero::Instance()) game::HeroBuilder::Build();
}

void EnsureGameServices() {
    // The string tables are made with the title's services; the hub is built after them
    // so that its labels are in the player's language.
    if (!game::LocalizationManager::Instance()) {
        engine::GameObject* g = engine::GameObject::Create("LocalizationManager");
        g->AddComponent<game::LocalizationManager>();
        engine::GameObject::DontDestroyOnLoad(g);
    }
    if (!CommonCanvas::Instance()) {
        // The drill workshop and the hub's menu bar join the hub, then the enchant workshop
        // and the status menu (their buttons go on that bar).
        if (CommonCanvas* hub = game::CommonCanvasBuilder::Build()) {
            game::WorkshopBuilder::Build(hub);
            game::EnchantBuilder::Build(hub);
            game::StatusBuilder::Build(hub);
            game::ShopBuilder::Build(hub);  // with the purchase client of the run
            game::ItemBuilder::Build(hub);
            game::BombBuilder::Build(hub);
            game::CollectionBuilder::Build(hub);
            game::FishingBuilder::Build(hub);
            game::SettingsBuilder::Build(hub);
            game::OnlineBuilder::Build(hub);
        }
    }
    if (!game::ResourcesMaster::Instance()) {
        engine::GameObject* g = engine::GameObject::Create("ResourcesMaster");
        // Its scene data: the apology-gift step; the workshop's pictures (drill frames,
        // the empty slot).
        g->AddComponent<game::Owabi>();
        g->AddComponent<game::ResourcesMaster>();
        game::WorkshopBuilder::InstallSprites();
        game::StatusBuilder::InstallColors();
    }
    // The effect layers (damage numbers, sparks) and the drop manager of the field.
    game::EffectScene::Ensure();
    EnsureCamera();
    EnsureHero();
}

}  // namespace

GameApp::GameApp(Options options) : options_(options) {
    auto& settings = engine::Settings::Get();
    if (settings.seed) engine::Random::InitState(*settings.seed);
    engine::SpriteLibrary::SetRoot(settings.dataDir);

    game_ = std::make_unique<engine::Game>();
    auto mode = options.display == Display::Window     ? engine::RenderSystem::Mode::Window
                : options.display == Display::Software ? engine::RenderSystem::Mode::Software
                                                       : engine::RenderSystem::Mode::Headless;
    render_ = std::make_unique<engine::RenderSystem>(*game_, engine::RenderSystem::MakeBackend(mode, options.width, options.height));
    ui_ = std::make_unique<engine::UiSystem>(*game_);
    tweens_ = std::make_unique<engine::TweenSystem>(*game_);
    input_ = std::make_unique<engine::Input>(*game_, options.display == Display::Window);
    std::unique_ptr<engine::AudioBackend> backend;
    if (options.realAudio) backend = engine::MixerAudioBackend::Open(settings.dataDir);
    audio_ = std::make_unique<engine::Audio>(std::move(backend));
    httpHook_ = engine::Http::InstallFrameHook(*game_);

    banner_ = std::make_shared<engine::LocalBanner>();
    banner_->InstallOverlay(*render_);
    game::BannerAdManager::SetDefaultService(banner_);
    // Sound goes to the engine's audio (the sound manager finds it as Audio::Current).
    game::SoundManager::SetDefaultBackend(nullptr);
    InstallHooks();
    InstallHeroHooks();
}

GameApp::~GameApp() {
    // Objects go first, while the systems they talk to still exist.
    game_->world().DestroyAll();
    game::BannerAdManager::SetDefaultService(nullptr);
    game_->RemoveSystem(httpHook_);
    ResetHooks();
}

engine::EventSystem& GameApp::events() { return ui_->events(); }
bool GameApp::drawsToWindow() const { return options_.display == Display::Window && render_->backend().draws(); }
bool GameApp::SaveScreenshot(const std::string& path) { return render_->SaveScreenshot(path); }

// Every hook set back to what its owner gives by itself, so that each app starts from
// its own wiring (a test's own installs do not leak into the next app).
void GameApp::ResetHooks() {
    game::FieldHooks::Reset();
    game::FrameHooks::RestoreDefaults();
    game::StartupHooks::ResetForTests();
    game::ResourcesMaster::hooks = {};
    game::MasterSeams::ResetForTests();
    FieldSeams::Uninstall();
    game::EffectSeams::ResetForTests();
    game::MapMaster::warpPointsInit = nullptr;
    game::StartupScenes::ensureGameServices = nullptr;
    game::ExchangeNPC::createDrillByOtherScene = nullptr;
    DigLoopHooks::Uninstall();
    game::HeroAttackHooks::Uninstall();
    game::TravelHooks::Uninstall();
    game::ShopBuilder::UninstallHooks();
    game::WorldHooks::Uninstall();
    game::items::ItemWorld::Reset();
    game::FishingBuilder::UninstallHooks();
}

void GameApp::InstallHooks() {
    using game::FieldHooks;
    using game::FrameHooks;
    ResetHooks();

    game::StartupScenes::ensureGameServices = EnsureGameServices;

    game::MasterSeams::spriteLookup = [](const std::string& path) -> game::SpriteHandle {
        return engine::SpriteLibrary::Load(path).get();
    };
    // Every name the player reads (the tables', the scenes', the talks) follows one rule.
    game::MasterSeams::locale = []() -> std::optional<std::string> { return game::LocalizationManager::ChosenLocale(); };

    // The drill roll and the effect families read the slot in play.
    game::EffectSeams::slot = &game::DrillSaveData::NowSlot;

    // The apology-gift step of the load sequence (ResourcesMaster's owabi).
    game::ResourcesMaster::hooks.owabiInit = [] {
        game::ResourcesMaster* rm = game::ResourcesMaster::Instance();
        if (game::Owabi* o = rm ? rm->gameObject()->GetComponent<game::Owabi>() : nullptr) o->OwabiInit();
    };

    FrameHooks::quitApplication = [] { engine::Device::Quit(); };
    game::StatusBuilder::InstallHooks();                             // the header's refresh and preset bar
    game::BombBuilder::InstallHooks();                               // the header's bomb button, the menu's bomb counter
    game::ShopBuilder::InstallHooks();                               // the death panel's crystal shop, the shopkeeper
    game::OnlineBuilder::InstallHooks();                             // the load scene's take-over screen
    game::ExchangeNPC::createDrillByOtherScene = [](int drillNum) {  // the traders' drills
        game::DrillCreatePanel* p = CommonCanvas::Instance() ? CommonCanvas::Instance()->drillCreatePanel.Get() : nullptr;
        return p ? p->CreateDrillByOtherScene(drillNum) : -1;
    };
    FrameHooks::markFieldNotReady = [] {
        if (game::StoneManager* m = game::StoneManager::Instance()) m->isStoneInited = false;
    };
    FrameHooks::fieldReady = [] { return game::StoneManager::Instance() && game::StoneManager::Instance()->isStoneInited; };
    FrameHooks::gridSize = []() -> engine::Vector2Int {
        if (game::StoneManager* m = game::StoneManager::Instance()) return {m->width(), m->height()};
        return {};
    };
    FrameHooks::groundHeight = [] {
        game::StoneManager* m = game::StoneManager::Instance();
        game::MapMaster* map = m ? m->currentMap.Get() : nullptr;
        return map ? map->groundHeight : 0;
    };
    FieldSeams::Install();  // the field in play for the save now and the master data
    // The hero's position and the drill in hand are the hero's hooks (InstallHeroHooks).

    FieldHooks& fh = FieldHooks::Get();
    fh.chosenLanguageJapanese = [] { return game::LocalizationManager::JapaneseChosen(); };
    fh.closeLoadingPanel = CloseHubLoading;
    fh.showMessage = [](const std::string& text) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (game::CautionPanel* c = hub->cautionPanel.Get()) c->PanelInit(text);
        }
    };
    fh.hideBossWarning = [] {
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (engine::GameObject* w = hub->bossNearEffectObject.Get()) w->SetActive(false);
        }
    };
    fh.somePanelOpen = [] { return CommonCanvas::isSomeThingPanelOpen(); };
    fh.showMapNameBanner = [](const std::string& name) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (game::MapNameAnimation* banner = hub->mapNameAnimation.Get()) banner->PanelInit(name);
        }
    };
    fh.headerMapName = [](const std::string& name) {
        if (game::HeaderPanel* h = Header()) h->ChangeMapName(name);
    };
    fh.locateInit = [] {
        if (game::HeaderPanel* h = Header()) {
            if (game::LocateText* l = h->locateText.Get()) l->LocateInit();
        }
    };
    fh.playBgm = [](int n) {
        if (game::SoundManager* s = game::SoundManager::Instance()) s->PlayBGM(n);
    };
    fh.showAd = [] {
        if (game::BannerAdManager* b = game::BannerAdManager::Instance()) b->ShowAd();
    };
    fh.sendFirstData = [] {
        game::SaveModel* s = game::SaveModel::Instance();
        if (s && !s->commonSaveData.firstDataSendBool && game::BackendMaster::Instance()) {
            game::BackendMaster::Instance()->SendMyData(nullptr);
        }
    };
    // The fish record's upload; its answer changes nothing (FishingPoint.Callback).
    fh.sendFishData = [] {
        if (game::BackendMaster* b = game::BackendMaster::Instance()) b->SendFishData([](int) {});
    };
    // A fishing spot: the fishing screen with a fishing drill in hand, else the caution
    // line over the hero.
    fh.fishingPointTouched = [](int index) {
        FieldHooks& hooks = FieldHooks::Get();
        if (HoldsFishingDrill()) {
            if (hooks.openFishingPanel) hooks.openFishingPanel(index);
            return;
        }
        std::string line = game::LocalizationManager::CautionText("釣り場当たり判定");
        if (hooks.showHeroText) {
            hooks.showHeroText(line);
        } else {
            spdlog::info("fishing spot {}: {}", index, line);
        }
    };

    game::StartupHooks::mapExists = [](int n) { return game::MapScenes::Find(n) != nullptr; };
    game::StartupHooks::mapMissingReason = [](int n) { return game::MapScenes::MissingReason(n); };
    game::FishingBuilder::InstallHooks();  // the fishing screen of a spot, the caught fish's size
}

// The hero's hooks (load sequence, start-up, frame, field, save) and the movement stick
// of every map scene.
void GameApp::InstallHeroHooks() {
    game::HeroHooks::Install();
    game::HeroAttackHooks::Install();
    game::BattleTemplates::RegisterDefaults();
    game::Syuriken::RegisterDefault();
    game::HeroBuilder::InstallJoystickScenes(game_->world());
    DigLoopHooks::Install();
    game::TravelHooks::Install();
    game::NpcHooks::Install();
    game::WorldHooks::Install();
}

void GameApp::Boot() {
    auto& world = game_->world();
    int maps = game::MapScenes::LoadFolder(engine::Settings::Get().dataDir + "/scenes/maps");
    spdlog::info("{} maps", maps);
    game::StartupScenes::Register(world);
    game::MapScenes::RegisterAll(3);
    world.LoadSceneImmediate(game::StartupScenes::TITLE);
}

}  // namespace velmora
