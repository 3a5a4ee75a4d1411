/*
 * Keeps one banner in step with the active scene. Awake subscribes to the service's load results
 * and to scene changes; each change starts a routine that rebuilds the banner a frame later.
 * ShowAd, CreateBannerView and RecreateBanner all ask AdsAllowedHere, and the build index stored
 * with the banner tells whether it belongs to the current scene. Callbacks and routines hold a Ref
 * and look the manager up again, since it may be gone when they run.
 */
#include "core/ads/BannerAdManager.h"

#include <spdlog/spdlog.h>

#include "core/save/SaveModel.h"
#include "engine/ads/LocalBanner.h"
#include "engine/config/Settings.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace game {

namespace {
// Made on first use, so it can be set at any point of start-up. It is empty until
// SetDefaultService is called.
std::shared_ptr<engine::BannerService>& DefaultService() {
    static std::shared_ptr<engine::BannerService> s;
    return s;
}
}  // namespace

namespace {
// The player bought the removal of adverts.
bool IsNoAds() { return SaveModel::Instance() && SaveModel::Instance()->commonSaveData.isNoAds; }
}  // namespace

void BannerAdManager::SetDefaultService(std::shared_ptr<engine::BannerService> service) {
    DefaultService() = std::move(service);
}

void BannerAdManager::Awake() {
    // A second manager stops here with no service, which is why the other methods test service_
    // first.
    if (!ClaimInstance(this)) return;
    if (_adUnitId.empty()) _adUnitId = engine::Settings::Get().adUnitId;
    service_ = DefaultService() ? DefaultService() : std::make_shared<engine::LocalBanner>();
    engine::Ref<BannerAdManager> self(this);
    loadedHandler_ = service_->loaded.Add([self] {
        if (BannerAdManager* m = self.Get()) m->_bannerLoaded = true;
    });
    // The flag is set before the routine starts, so further failures during the wait do not begin
    // a second chain.
    failedHandler_ = service_->loadFailed.Add([self](const std::string& error) {
        BannerAdManager* m = self.Get();
        if (!m) return;
        m->_bannerLoaded = false;
        spdlog::warn("banner advert failed to load: {}", error);
        if (!m->retryRunning_) {
            m->retryRunning_ = true;
            m->StartRoutine(RetryLoad(self));
        }
    });
    sceneListener_ = engine::World::Get().AddSceneChangedListener([self](const std::string&) {
        if (BannerAdManager* m = self.Get()) m->StartRoutine(RecreateNextFrame(self));
    });
}

void BannerAdManager::Start() {
    if (service_) service_->Initialize([] {});
}

void BannerAdManager::Update() {
    if (service_) service_->Poll();
}

void BannerAdManager::OnDestroy() {
    // A manager that was turned away in Awake has subscribed to nothing and must not release the
    // real instance.
    if (!IsInstance(this)) return;
    // TryGet is used because the world may already be gone at shutdown.
    if (engine::World* w = engine::World::TryGet(); w && sceneListener_ != 0) w->RemoveSceneChangedListener(sceneListener_);
    if (service_) {
        service_->loaded.Remove(loadedHandler_);
        service_->loadFailed.Remove(failedHandler_);
    }
    DestroyAd();
    ReleaseInstance(this);
}

bool BannerAdManager::AdsAllowedHere() const {
    if (IsNoAds()) return false;
    return engine::World::Get().activeSceneIndex() != 0;
}

void BannerAdManager::ShowAd() {
    if (!service_) return;
    if (!AdsAllowedHere()) {
        HideAd();
        return;
    }
    // A banner made in another scene counts as missing and is replaced.
    if (!service_->exists() || _bannerCreatedInBuildIndex != engine::World::Get().activeSceneIndex()) CreateBannerView();
    if (service_->exists()) service_->Show();
}

void BannerAdManager::HideAd() {
    if (service_ && service_->exists()) service_->Hide();
}

// No banner is made on the title or for a player who bought their removal.
void BannerAdManager::CreateBannerView() {
    if (!service_) return;
    if (service_->exists()) service_->Destroy();
    // Both fields are reset before the early return, so a scene without adverts is left with no
    // banner and index -1.
    _bannerLoaded = false;
    _bannerCreatedInBuildIndex = -1;
    if (!AdsAllowedHere()) return;
    service_->CreateAnchoredAdaptiveBanner(_adUnitId);
    _bannerCreatedInBuildIndex = engine::World::Get().activeSceneIndex();
    service_->Load();
}

engine::Routine BannerAdManager::RetryLoad(engine::Ref<BannerAdManager> self) {
    co_await engine::WaitSeconds(1.5f);
    BannerAdManager* m = self.Get();
    if (!m) co_return;
    // Cleared before Load, so that another failure can start the next wait; otherwise the retries
    // would end after one.
    m->retryRunning_ = false;
    if (m->service_ && m->service_->exists() && !m->_bannerLoaded) m->service_->Load();
}

void BannerAdManager::DestroyAd() {
    if (!service_ || !service_->exists()) return;
    service_->Destroy();
    _bannerLoaded = false;
    _bannerCreatedInBuildIndex = -1;
}

// CreateBannerView has already stored the current index, so ShowAd only shows the banner and does
// not make it twice.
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
