/*
 * Turns drawing requests in y-up screen coordinates into top-left rectangles for the backend and
 * keeps a stack of clips. When the backend does not draw, requests return early, but the clip
 * stack is still kept so that pushes and pops match. Text is laid out by one reused TextLayout and
 * then drawn glyph by glyph as tinted images.
 */
#include "engine/render/Painter.h"

#include <algorithm>

namespace engine {

void Painter::FillRect(const Rect& r, Color c) {
    if (!draws()) return;
    backend_->FillRect(ToTopLeft(r), c);
}

void Painter::DrawSprite(const Sprite& s, const Rect& r, Color tint, bool flipX, bool flipY, float angle) {
    if (!draws()) return;
    // A sprite without an image becomes a plain rectangle in the tint colour; flips and angle play
    // no part.
    if (!s.image()) {
        backend_->FillRect(ToTopLeft(r), tint);
        return;
    }
    Rect src{0, 0, static_cast<float>(s.image()->width()), static_cast<float>(s.image()->height())};
    backend_->DrawImage(s.image(), src, ToTopLeft(r), tint, flipX, flipY, angle);
}

void Painter::DrawImage(const std::shared_ptr<PixelImage>& img, const Rect& r, Color tint) {
    DrawImageRegion(img, Rect{0, 0, 1, 1}, r, tint);
}

void Painter::DrawImageRegion(const std::shared_ptr<PixelImage>& img, const Rect& uv, const Rect& r, Color tint) {
    if (!draws() || !img) return;
    float w = static_cast<float>(img->width());
    float h = static_cast<float>(img->height());
    // v counts up from the bottom while image rows count down from the top: y 0 with height 0.25
    // in an image 100 high reads 25 rows from row 75.
    Rect src{uv.x * w, (1.0f - uv.y - uv.height) * h, uv.width * w, uv.height * h};
    backend_->DrawImage(img, src, ToTopLeft(r), tint, false, false, 0.0f);
}

void Painter::DrawText(const std::string& text, const Rect& box, const TextStyle& style) {
    if (!draws() || text.empty() || style.color.a <= 0.0f) return;
    layout_.Build(text, box.width, box.height, style);
    Rect tl = ToTopLeft(box);
    for (const PlacedGlyph& g : layout_.glyphs()) {
        const auto& img = g.glyph->image;
        if (!img) continue;
        Rect src{0, 0, static_cast<float>(img->width()), static_cast<float>(img->height())};
        // Glyph positions are relative to the box's top-left corner with y down, so they are added
        // after the conversion. Each glyph keeps its own pixel size.
        Rect dst{tl.x + g.x, tl.y + g.y, src.width, src.height};
        backend_->DrawImage(img, src, dst, g.color, false, false, 0.0f);
    }
}

void Painter::DrawLabel(const Rect& r, Color fill, const std::string& text, Color textColor, int pixelSize) {
    FillRect(r, fill);
    TextStyle st;
    st.pixelSize = pixelSize;
    st.color = textColor;
    st.alignment = TextAnchor::MiddleCenter;
    st.wrap = false;
    DrawText(text, r, st);
}

void Painter::PushClip(const Rect& r) {
    Rect c = ToTopLeft(r);
    if (!clips_.empty()) {
        const Rect& p = clips_.back();
        float x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
        float x1 = std::min(c.x + c.width, p.x + p.width), y1 = std::min(c.y + c.height, p.y + p.height);
        // Clips that do not meet give size 0, not a negative one: 0..100 with 150..200 has x0 =
        // 150 and x1 = 100. The empty rectangle is still pushed, so PopClip removes the right
        // entry.
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(c);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    if (!draws()) return;
    backend_->SetClip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
