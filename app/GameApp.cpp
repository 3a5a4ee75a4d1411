#include "app/GameApp.h"

#include <spdlog/spdlog.h>

#include "app/DigLoopHooks.h"
#include "app/EngineSoundBackend.h"
#include "core/ads/BannerAdManager.h"
#include "core/audio/SoundManager.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/MasterSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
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
#include "core/util/DropSozaiManager.h"
#include "engine/ads/LocalBanner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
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
#include "field/stones/BattleTemplates.h"
#include "field/map/MapScenes.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "progression/drill/WorkshopBuilder.h"
#include "progression/status/StatusBuilder.h"

namespace velmora {

namespace {

using game::CommonCanvas;


void CloseHubLoading() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (game::LoadingPanel* p = hub->loadingPanel.Get()) p->SelfClose();
    }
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
    if (!game::Hero::Instance) game::HeroBuilder::Build();
}

void EnsureGameServices() {
    // The hub carries the save now; the string tables live beside it (they load
    // themselves when they wake).
    if (!CommonCanvas::Instance()) {
        if (CommonCanvas* hub = game::CommonCanvasBuilder::Build()) {
            if (!game::LocalizationManager::Instance()) hub->gameObject()->AddComponent<game::LocalizationManager>();
            game::WorkshopBuilder::Build(hub);  // the drill workshop and the hub's menu bar
            game::StatusBuilder::Build(hub);    // the status menu, accessories and artifacts
        }
    }
    if (!game::ResourcesMaster::Instance) {
        engine::GameObject::Create("ResourcesMaster")->AddComponent<game::ResourcesMaster>();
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
    game::SoundManager::SetDefaultBackend(std::make_shared<EngineSoundBackend>(*audio_));
    InstallHooks();
    InstallHeroHooks();
}

GameApp::~GameApp() {
    // Objects go first, while the systems they talk to still exist.
    game_->world().DestroyAll();
    DigLoopHooks::Uninstall();
    game::HeroAttackHooks::Uninstall();
    game::BannerAdManager::SetDefaultService(nullptr);
    game::SoundManager::SetDefaultBackend(nullptr);
    game_->RemoveSystem(httpHook_);
}

engine::EventSystem& GameApp::events() { return ui_->events(); }
bool GameApp::drawsToWindow() const { return options_.display == Display::Window && render_->backend().draws(); }
bool GameApp::SaveScreenshot(const std::string& path) { return render_->SaveScreenshot(path); }

void GameApp::InstallHooks() {
    using game::FieldHooks;
    using game::FrameHooks;

    game::StartupScenes::ensureGameServices = EnsureGameServices;

    game::SoundManager::savedLevels = []() -> game::SoundManager::Levels {
        game::SoundManager::Levels l;
        if (game::SaveModel* s = game::SaveModel::Instance) {
            l.bgm = s->commonSaveData.bgmValue;
            l.se = s->commonSaveData.seValue;
        }
        return l;
    };
    game::BannerAdManager::isNoAds = [] {
        return game::SaveModel::Instance && game::SaveModel::Instance->commonSaveData.isNoAds;
    };
    game::MasterSeams::spriteLookup = [](const std::string& path) -> game::SpriteHandle {
        return engine::SpriteLibrary::Load(path).get();
    };
    game::MasterSeams::locale = []() -> std::optional<std::string> {
        if (game::LocalizationManager* l = game::LocalizationManager::Instance()) {
            if (l->localeSelected()) return l->selectedLocale();
        }
        auto& s = engine::Settings::Get();
        return game::LocalizationManager::ChooseLocale(s.lang, engine::Device::IsSystemLanguageJapanese());
    };

    // The drill roll and the effect families read the slot in play.
    game::EffectSeams::slot = &game::DrillSaveData::NowSlot;

    FrameHooks::quitApplication = [] { engine::Device::Quit(); };
    game::StatusBuilder::InstallHooks();  // the header's refresh and preset bar
    FrameHooks::markFieldNotReady = [] {
        if (game::StoneManager* m = game::StoneManager::Instance) m->isStoneInited = false;
    };
    FrameHooks::destroyAllDrops = [] {
        if (auto* d = engine::World::Get().FindObjectOfType<game::DropSozaiManager>()) d->DestroyAllChildren();
    };
    FrameHooks::fieldReady = [] { return game::StoneManager::Instance && game::StoneManager::Instance->isStoneInited; };
    FrameHooks::gridSize = []() -> engine::Vector2Int {
        if (game::StoneManager* m = game::StoneManager::Instance) return {m->width(), m->height()};
        return {};
    };

    FieldHooks& fh = FieldHooks::Get();
    fh.closeLoadingPanel = CloseHubLoading;
    fh.showMessage = [](const std::string& text) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (game::CautionPanel* c = hub->cautionPanel.Get()) c->PanelInit(text);
        }
    };
    fh.somePanelOpen = [] { return CommonCanvas::isSomeThingPanelOpen(); };
    fh.headerMapName = [](const std::string& name) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (game::HeaderPanel* h = hub->headerPanel.Get()) h->ChangeMapName(name);
        }
    };
    fh.playBgm = [](int n) {
        if (game::SoundManager* s = game::SoundManager::Instance()) s->PlayBGM(n);
    };
    fh.showAd = [] {
        if (game::BannerAdManager* b = game::BannerAdManager::Instance()) b->ShowAd();
    };
    fh.sendFirstData = [] {
        game::SaveModel* s = game::SaveModel::Instance;
        if (s && !s->commonSaveData.firstDataSendBool && game::BackendMaster::Instance) {
            game::BackendMaster::Instance->SendMyData(nullptr);
        }
    };

    game::StartupHooks::mapExists = [](int n) { return game::MapScenes::Find(n) != nullptr; };
    game::StartupHooks::headerUpdate = [] {
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (game::HeaderPanel* h = hub->headerPanel.Get()) h->HeaderUpdate();
        }
    };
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
