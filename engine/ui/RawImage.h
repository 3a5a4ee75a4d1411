#pragma once
#include <memory>

#include "engine/render/PixelImage.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A CPU texture the game fills (the minimap), drawn with nearest filtering. Call
// texture->MarkChanged() after changing pixels.
class RawImage : public Graphic {
public:
    void SetTexture(std::shared_ptr<PixelImage> t) {
        texture_ = std::move(t);
        if (texture_) texture_->nearestFilter = true;
    }
    const std::shared_ptr<PixelImage>& texture() const { return texture_; }
    Rect uvRect{0, 0, 1, 1};

    void Draw(Painter& p, const UiDrawContext& ctx) override {
        Color c = drawColor(ctx.alpha);
        if (c.a <= 0.0f) return;
        if (texture_) p.DrawImageRegion(texture_, uvRect, ctx.screenRect, c);
        else p.FillRect(ctx.screenRect, c);
    }

private:
    std::shared_ptr<PixelImage> texture_;
};

}  // namespace engine
