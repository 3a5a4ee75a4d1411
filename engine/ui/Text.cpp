/*
 * Draws and measures text with styles from one builder, StyleAt. Drawing passes the screen scale,
 * while measuring passes 1, so preferred sizes come out in canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

TextStyle Text::StyleAt(float pixelScale, float alpha) const {
    TextStyle st;
    // Whole pixels, at least 1: fontSize 40 at scale 0.33 is 13.2, so 13.
    st.pixelSize = std::max(1, math::RoundHalfEven<int>(fontSize * pixelScale));
    st.color = drawColor(alpha);
    st.alignment = alignment;
    st.wrap = wrap;
    st.lineSpacing = lineSpacing;
    st.richText = richText;
    return st;
}

float Text::preferredHeight() const {
    TextLayout layout;
    RectTransform* rt = rectTransform();
    float w = rt ? rt->size().x : 0.0f;
    layout.Build(text, w, 0, StyleAt(1.0f, 1.0f));
    return layout.contentHeight();
}

float Text::preferredWidth() const {
    TextLayout layout;
    TextStyle st = StyleAt(1.0f, 1.0f);
    // With wrapping off, the result does not depend on the rect's current width.
    st.wrap = false;
    layout.Build(text, 0, 0, st);
    return layout.contentWidth();
}

void Text::Draw(Painter& p, const UiDrawContext& ctx) {
    if (text.empty()) return;
    const TextStyle st = StyleAt(ctx.pixelScale, ctx.alpha);
    const float w = outlineWidth * ctx.pixelScale;
    if (w > 0.0f) {
        TextStyle rim = st;
        // The rim is drawn from the text without tags, so colour tags cannot override
        // outlineColor.
        rim.richText = false;
        rim.color = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * st.color.a};
        const std::string plain = plainText();
        // Eight copies around the glyphs, at least a pixel out.
        const float d = std::max(1.0f, w);
        // The diagonals use 0.7071 so that every copy moves by the same distance: d = 2 gives
        // about 1.41 on each axis.
        static constexpr float kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
        for (const auto& dir : kDirs) {
            Rect r = ctx.screenRect;
            r.x += dir[0] * d;
            r.y += dir[1] * d;
            p.DrawText(plain, r, rim);
        }
    }
    // Drawn last, so the text covers the inner part of its rim.
    p.DrawText(text, ctx.screenRect, st);
}

}  // namespace engine
