/*
 * Draws the sprite, or a flat rect of the colour, into the rect from the draw context, after
 * fitting it to the sprite's shape and cutting it to the fill amount where set.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::Draw(Painter& p, const UiDrawContext& ctx) {
    Color c = drawColor(ctx.alpha);
    if (c.a <= 0.0f) return;
    Rect r = ctx.screenRect;
    if (preserveAspect && sprite && sprite->width() > 0 && sprite->height() > 0) {
        float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
        // A square sprite in a 200 x 100 rect gives w = min(200, 100) = 100 and h = 100, moved
        // right by 50 to centre it.
        float w = std::min(r.width, r.height * aspect);
        float h = w / aspect;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    if (type == Type::Filled) {
        float f = math::Clamp01(fillAmount);
        if (f <= 0.0f) return;
        // Rect and uv shrink by the same factor, so the sprite is cut off rather than squeezed.
        Rect uv{0, 0, 1, 1};
        if (fillMethod == FillMethod::Horizontal) {
            r.width *= f;
            uv.width = f;
        } else {
            r.height *= f;
            uv.height = f;
        }
        if (sprite && sprite->image()) p.DrawImageRegion(sprite->image(), uv, r, c);
        else p.FillRect(r, c);
        return;
    }
    if (sprite) p.DrawSprite(*sprite, r, c);
    else p.FillRect(r, c);
}

}  // namespace engine
