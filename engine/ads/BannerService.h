#pragma once
// The banner advert service as the game sees it: one anchored adaptive banner at the
// bottom of the screen. A platform advert SDK implements this; LocalBanner stands in.
// Events are raised on the main thread from Poll(), called once a frame by the owner.
#include <functional>
#include <string>

#include "engine/store/StoreEvent.h"

namespace engine {

class BannerService {
public:
    virtual ~BannerService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    // Full screen width, the adaptive height, anchored at the bottom. Replaces any banner.
    virtual void CreateAnchoredAdaptiveBanner(const std::string& adUnitId) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool exists() const = 0;
    virtual void Poll() = 0;

    StoreEvent<> loaded;
    StoreEvent<std::string /*error*/> loadFailed;
};

}  // namespace engine
