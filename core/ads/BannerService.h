#pragma once
// What BannerAdManager needs from the advert service: banners made for an advert unit,
// anchored at the bottom of the screen, each requesting its advert, shown or hidden.
// LocalBannerService behaves like the service without a network and can be scripted.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class BannerService {
public:
    virtual ~BannerService() = default;
    // Starts the service; the manager does not wait for it.
    virtual void Initialize() = 0;
    // A new banner of adaptive size for the full screen width, at the bottom. Returns its id.
    virtual int CreateBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(int id) = 0;
    // Asks for an advert; result runs later with (loaded, error text).
    virtual void RequestAd(int id, std::function<void(bool, std::string)> result) = 0;
    virtual void ShowBanner(int id) = 0;
    virtual void HideBanner(int id) = 0;
};

// A stand-in: adverts load when a test (or the frame loop) calls Deliver().
class LocalBannerService : public BannerService {
public:
    struct Banner {
        std::string unit;
        bool visible = false;
        bool destroyed = false;
        int requests = 0;
        bool loaded = false;
    };
    void Initialize() override { ++initializeCalls; }
    int CreateBanner(const std::string& adUnitId) override;
    void DestroyBanner(int id) override;
    void RequestAd(int id, std::function<void(bool, std::string)> result) override;
    void ShowBanner(int id) override;
    void HideBanner(int id) override;

    // Answers every waiting request: loaded when failNext is 0, else fails and counts
    // failNext down.
    void Deliver();
    int failNext = 0;

    int initializeCalls = 0;
    std::map<int, Banner> banners;
    int created() const { return static_cast<int>(banners.size()); }
    // Banners that exist and are visible.
    int visibleCount() const;
    int liveCount() const;
    int pendingRequests() const { return static_cast<int>(pending_.size()); }

private:
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void(bool, std::string)>>> pending_;
};

}  // namespace game
