#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Draws in screen coordinates (pixels, origin bottom-left, y up) through a backend.
// The UI, the world pass and overlays (the banner) all draw with it.
class Painter {
public:
    explicit Painter(RenderBackend& backend) : backend_(&backend) {}

    bool draws() const { return backend_->draws(); }
    float screenHeight() const { return static_cast<float>(backend_->outputSize().y); }

    void FillRect(const Rect& r, Color c);
    void DrawSprite(const Sprite& s, const Rect& r, Color tint, bool flipX = false, bool flipY = false, float angle = 0.0f);
    void DrawImage(const std::shared_ptr<PixelImage>& img, const Rect& r, Color tint);
    // Part of an image: u and v in [0, 1] from the image's bottom-left corner.
    void DrawImageRegion(const std::shared_ptr<PixelImage>& img, const Rect& uv, const Rect& r, Color tint);
    void DrawText(const std::string& text, const Rect& box, const TextStyle& style);
    // A filled rectangle with a line of text centred in it (banners, placeholders).
    void DrawLabel(const Rect& r, Color fill, const std::string& text, Color textColor, int pixelSize);

    // Clips everything drawn until PopClip; nested clips intersect.
    void PushClip(const Rect& r);
    void PopClip();
    // Replaces the whole clip stack with one rect (screen coordinates), or clears it.
    void SetClip(const Rect* r) {
        clips_.clear();
        if (r) PushClip(*r);
        else ApplyClip();
    }

    RenderBackend& backend() { return *backend_; }

private:
    Rect ToTopLeft(const Rect& r) const { return {r.x, screenHeight() - (r.y + r.height), r.width, r.height}; }
    void ApplyClip();

    RenderBackend* backend_;
    std::vector<Rect> clips_;
    TextLayout layout_;
};

}  // namespace engine
