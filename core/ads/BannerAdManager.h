#pragma once
// The banner advert at the bottom of the screen: one per scene (made one frame after each
// scene change), never on the title (build index 0) nor for a player without adverts,
// hidden while a panel is open. A failed load is retried every 1.5 s, one retry chain at
// a time, until the banner loads or is destroyed.
#include <functional>
#include <memory>
#include <string>

#include "core/util/SingleInstance.h"
#include "engine/ads/BannerService.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace game {

class BannerAdManager : public engine::Component, public SingleInstance<BannerAdManager> {
public:
    // The service used by managers made after this call. Default: the local stand-in.
    static void SetDefaultService(std::shared_ptr<engine::BannerService> service);

    // Default: the settings' advert unit.
    std::string _adUnitId;
    int _bannerCreatedInBuildIndex = -1;
    bool _bannerLoaded = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowAd();
    void HideAd();
    void CreateBannerView();
    void DestroyAd();
    void RecreateBanner();

    bool hasBanner() const { return service_ && service_->exists(); }
    engine::BannerService* service() { return service_.get(); }
    bool retryRunning() const { return retryRunning_; }

private:
    static engine::Routine RecreateNextFrame(engine::Ref<BannerAdManager> self);
    static engine::Routine RetryLoad(engine::Ref<BannerAdManager> self);
    bool AdsAllowedHere() const;

    std::shared_ptr<engine::BannerService> service_;
    int sceneListener_ = 0;
    int loadedHandler_ = 0;
    int failedHandler_ = 0;
    bool retryRunning_ = false;
};

}  // namespace game
