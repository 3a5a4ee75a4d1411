#include "core/ads/BannerAdManager.h"

#include <spdlog/spdlog.h>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace game {

namespace {
engine::Ref<BannerAdManager> g_instance;
std::shared_ptr<BannerService>& DefaultService() {
    static std::shared_ptr<BannerService> s;
    return s;
}
}  // namespace

std::function<bool()> BannerAdManager::isNoAds;

BannerAdManager* BannerAdManager::Instance() { return g_instance.Get(); }

void BannerAdManager::SetDefaultService(std::shared_ptr<BannerService> service) { DefaultService() = std::move(service); }

void BannerAdManager::Awake() {
    if (g_instance && g_instance.Get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    g_instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    service_ = DefaultService() ? DefaultService() : std::make_shared<LocalBannerService>();
    engine::Ref<BannerAdManager> self(this);
    listenerId_ = engine::World::Get().AddSceneChangedListener([self](const std::string&) {
        if (BannerAdManager* m = self.Get()) m->StartRoutine(RecreateNextFrame(self));
    });
}

void BannerAdManager::Start() {
    if (service_) service_->Initialize();
}

void BannerAdManager::OnDestroy() {
    if (g_instance.Get() != this) return;
    if (listenerId_ != 0) {
        if (engine::World* w = engine::World::TryGet()) w->RemoveSceneChangedListener(listenerId_);
    }
    DestroyAd();
    g_instance.Reset();
}

bool BannerAdManager::AdsAllowedHere() const {
    if (isNoAds && isNoAds()) return false;
    return engine::World::Get().activeSceneIndex() != 0;
}

void BannerAdManager::ShowAd() {
    if (!service_) return;
    if (!AdsAllowedHere()) {
        HideAd();
        return;
    }
    if (_bannerView == 0 || _bannerCreatedInBuildIndex != engine::World::Get().activeSceneIndex()) CreateBannerView();
    if (_bannerView != 0) service_->ShowBanner(_bannerView);
}

void BannerAdManager::HideAd() {
    if (service_ && _bannerView != 0) service_->HideBanner(_bannerView);
}

void BannerAdManager::CreateBannerView() {
    if (!service_) return;
    if (_bannerView != 0) service_->DestroyBanner(_bannerView);
    _bannerView = 0;
    // No banner on the title or for a player who bought their removal.
    if (!AdsAllowedHere()) {
        _bannerLoaded = false;
        _bannerCreatedInBuildIndex = -1;
        return;
    }
    _bannerView = service_->CreateBanner(_adUnitId);
    _bannerLoaded = false;
    _bannerCreatedInBuildIndex = engine::World::Get().activeSceneIndex();
    Request();
}

void BannerAdManager::Request() {
    const int banner = _bannerView;
    engine::Ref<BannerAdManager> self(this);
    service_->RequestAd(banner, [self, banner](bool loaded, std::string error) {
        BannerAdManager* m = self.Get();
        if (!m || m->_bannerView != banner) return;
        m->_bannerLoaded = loaded;
        if (loaded) return;
        spdlog::warn("banner advert failed to load: {}", error);
        if (!m->retryRunning_) {
            m->retryRunning_ = true;
            m->StartRoutine(RetryLoad(self));
        }
    });
}

engine::Routine BannerAdManager::RetryLoad(engine::Ref<BannerAdManager> self) {
    co_await engine::WaitSeconds(1.5f);
    BannerAdManager* m = self.Get();
    if (!m) co_return;
    m->retryRunning_ = false;
    if (m->_bannerView != 0 && !m->_bannerLoaded) m->Request();
}

void BannerAdManager::DestroyAd() {
    if (_bannerView == 0) return;
    if (service_) service_->DestroyBanner(_bannerView);
    _bannerView = 0;
    _bannerLoaded = false;
    _bannerCreatedInBuildIndex = -1;
}

void BannerAdManager::RecreateBanner() {
    DestroyAd();
    CreateBannerView();
    ShowAd();
}

engine::Routine BannerAdManager::RecreateNextFrame(engine::Ref<BannerAdManager> self) {
    co_await engine::NextFrame();
    if (BannerAdManager* m = self.Get()) m->RecreateBanner();
}

}  // namespace game
