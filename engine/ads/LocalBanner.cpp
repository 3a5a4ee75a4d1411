/*
 * Simulates a banner service with a timer in place of a network. Load only notes a due time; Poll
 * later completes or fails it and raises the event, so Poll must be called regularly for anything
 * to happen. Drawing is separate: the overlay layer calls Draw each time, which paints only while
 * the banner exists, is loaded and is shown.
 */
#include "engine/ads/LocalBanner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"

namespace engine {

LocalBanner::~LocalBanner() {
    // Only remove the layer from the render system that is still alive as the current one.
    if (render_ && layerId_ && RenderSystem::Current() == render_) render_->RemoveLayer(layerId_);
}

void LocalBanner::Initialize(std::function<void()> done) {
    initialized_ = true;
    // Only stored here; the callback runs from the next Poll, not inside this call.
    initDone_ = std::move(done);
}

void LocalBanner::CreateAnchoredAdaptiveBanner(const std::string& adUnitId) {
    Destroy();
    exists_ = true;
    adUnit_ = adUnitId;
    ++generation_;
}

void LocalBanner::Load() {
    if (!exists_) return;
    ++loadRequests_;
    loaded_ = false;
    // A second Load before the first is due moves the due time, so the two end in a single event.
    loadAt_ = Time::unscaledTime() + loadDelay_;
    loadGeneration_ = generation_;
}

// Showing before the load is done is remembered, and the strip appears once Poll sets loaded_.
// Without a banner this has no effect.
void LocalBanner::Show() { shown_ = exists_; }

void LocalBanner::Hide() { shown_ = false; }

void LocalBanner::Destroy() {
    exists_ = loaded_ = shown_ = false;
    loadAt_.reset();
    ++generation_;
}

void LocalBanner::FailNextLoads(int n, std::string error) {
    failLoads_ = std::max(0, n);
    failError_ = std::move(error);
}

void LocalBanner::Poll() {
    if (initDone_) {
        // Moved out and reset before the call, so a callback that calls Initialize again does not
        // have its new callback wiped.
        auto done = std::move(*initDone_);
        initDone_.reset();
        if (done) done();
    }
    if (!loadAt_ || Time::unscaledTime() < *loadAt_) return;
    // Cleared before the events are raised, so that a handler may call Load to retry and keep its
    // new due time.
    loadAt_.reset();
    if (loadGeneration_ != generation_ || !exists_) return;
    if (failLoads_ > 0) {
        --failLoads_;
        loadFailed.Invoke(failError_);
        return;
    }
    loaded_ = true;
    loaded.Invoke();
}

int LocalBanner::AdaptiveHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0;
    // Reference width 320 px for a 50 px banner; a wider screen gives a taller one.
    const double scale = std::max(1.0, screenWidth / 320.0);
    // A 1080 x 1920 screen wants 168.75, rounded to 169, below the cap of 288. A 1920 x 1080
    // screen wants 300 but is held to the cap of 162.
    const double wanted = std::clamp(screenWidth * 50.0 / 320.0, 50.0, 90.0 * scale);
    const double cap = std::floor(screenHeight * 0.15);
    return math::TruncToInt<int>(std::min(std::round(wanted), cap));
}

Rect LocalBanner::rect() const {
    if (!visible()) return Rect{0, 0, 0, 0};
    const int w = Screen::width();
    return Rect{0, 0, static_cast<float>(w), static_cast<float>(AdaptiveHeight(w, Screen::height()))};
}

void LocalBanner::Draw(Painter& p) const {
    if (!visible()) return;
    const Rect r = rect();
    p.FillRect(r, Color::FromRGBA32(250, 250, 250));
    const Rect inner{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    p.DrawLabel(inner, Color::FromRGBA32(66, 133, 200), "Test banner", Color::FromRGBA32(255, 255, 255),
                std::max(10, math::TruncToInt<int>(r.height * 0.35f)));
}

void LocalBanner::InstallOverlay(RenderSystem& render) {
    // A repeated install first removes the old layer, or the strip would be drawn twice. The
    // pointer is used only while it is still the current render system.
    if (render_ && layerId_ && RenderSystem::Current() == render_) render_->RemoveLayer(layerId_);
    render_ = &render;
    layerId_ = render.AddLayer(RenderSystem::kOverlayLayer, [this](Painter& p) { Draw(p); });
}

}  // namespace engine
