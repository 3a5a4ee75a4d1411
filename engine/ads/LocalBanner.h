#pragma once
// The local stand-in of the banner service: no network request; a load completes after
// loadDelay seconds (or fails when scripted), and a shown, loaded banner is drawn as a
// placeholder strip of the adaptive height at the bottom of the screen.
#include <optional>
#include <string>

#include "engine/ads/BannerService.h"
#include "engine/runtime/Math.h"

namespace engine {

class Painter;
class RenderSystem;

class LocalBanner : public BannerService {
public:
    explicit LocalBanner(double loadDelay = 0.2) : loadDelay_(loadDelay) {}
    ~LocalBanner() override;

    void Initialize(std::function<void()> done) override;
    void CreateAnchoredAdaptiveBanner(const std::string& adUnitId) override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool exists() const override { return exists_; }
    void Poll() override;

    // Tests: the next n loads fail with this error.
    void FailNextLoads(int n, std::string error = "No fill");

    bool initialized() const { return initialized_; }
    bool isLoaded() const { return loaded_; }
    bool isShown() const { return shown_; }
    // What a player sees: a banner that exists, has loaded and is shown.
    bool visible() const { return exists_ && loaded_ && shown_; }
    const std::string& adUnitId() const { return adUnit_; }
    int loadRequests() const { return loadRequests_; }
    // Adaptive height for a screen: width * 50 / 320, at least 50 and at most 90 px
    // scaled to the screen and never above 15 % of its height.
    static int AdaptiveHeight(int screenWidth, int screenHeight);
    // The banner's rect in screen pixels (origin bottom-left); empty when not visible.
    Rect rect() const;

    void Draw(Painter& p) const;
    // Draws the placeholder over everything (overlay layer); removed with the banner service.
    void InstallOverlay(RenderSystem& render);

private:
    double loadDelay_;
    bool initialized_ = false;
    bool exists_ = false, loaded_ = false, shown_ = false;
    std::string adUnit_;
    uint64_t generation_ = 0;  // a load finishing after Destroy or re-create is dropped
    std::optional<double> loadAt_;
    uint64_t loadGeneration_ = 0;
    std::optional<std::function<void()>> initDone_;
    int failLoads_ = 0;
    std::string failError_;
    int loadRequests_ = 0;
    RenderSystem* render_ = nullptr;
    int layerId_ = 0;
};

}  // namespace engine
