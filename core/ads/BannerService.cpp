/*
 * Simulates banners in memory, with a map from id to banner and a queue of advert requests.
 * RequestAd only queues; the results come when Deliver runs. Destroyed banners stay in the map
 * with a flag, so created() still counts them while liveCount() and visibleCount() leave them out.
 */
#include "core/ads/BannerService.h"

namespace game {

int LocalBannerService::CreateBanner(const std::string& adUnitId) {
    const int id = nextId_++;
    banners[id].unit = adUnitId;
    return id;
}

void LocalBannerService::DestroyBanner(int id) {
    auto it = banners.find(id);
    if (it == banners.end()) return;
    it->second.destroyed = true;
    it->second.visible = false;
}

void LocalBannerService::RequestAd(int id, std::function<void(bool, std::string)> result) {
    auto it = banners.find(id);
    // The request is dropped and its callback never runs.
    if (it == banners.end() || it->second.destroyed) return;
    ++it->second.requests;
    pending_.emplace_back(id, std::move(result));
}

void LocalBannerService::ShowBanner(int id) {
    auto it = banners.find(id);
    if (it != banners.end() && !it->second.destroyed) it->second.visible = true;
}

void LocalBannerService::HideBanner(int id) {
    auto it = banners.find(id);
    if (it != banners.end()) it->second.visible = false;
}

void LocalBannerService::Deliver() {
    // The queue is emptied first because a callback may request again, which would grow the vector
    // during the loop. Such a request waits for the next Deliver.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& [id, result] : waiting) {
        auto it = banners.find(id);
        // Checked again, as the banner may have been destroyed since its request. A skipped
        // request leaves failNext alone.
        if (it == banners.end() || it->second.destroyed) continue;
        // With failNext at 1 and two live requests waiting, the first fails and the second loads.
        if (failNext > 0) {
            --failNext;
            result(false, "no fill");
        } else {
            it->second.loaded = true;
            result(true, "");
        }
    }
}

int LocalBannerService::visibleCount() const {
    int n = 0;
    for (const auto& [id, b] : banners) n += (!b.destroyed && b.visible) ? 1 : 0;
    return n;
}

int LocalBannerService::liveCount() const {
    int n = 0;
    for (const auto& [id, b] : banners) n += b.destroyed ? 0 : 1;
    return n;
}

}  // namespace game
