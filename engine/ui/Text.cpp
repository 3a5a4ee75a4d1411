/*
 * Packs the text's fields into a TextStyle, for the painter when drawing and for TextLayout when
 * measuring. Measuring uses a pixel scale of 1, so its results are in canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

TextStyle Text::StyleAt(float pixelScale, float alpha) const {
    TextStyle st;
    // Rounded to whole pixels and never below 1: size 40 at scale 0.01 is 0.4, which rounds to 0
    // and becomes 1.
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
    // Unwrapped, so the rect's current width has no influence on the result.
    st.wrap = false;
    layout.Build(text, 0, 0, st);
    return layout.contentWidth();
}

void Text::Draw(Painter& p, const UiDrawContext& ctx) {
    if (text.empty()) return;
    p.DrawText(text, ctx.screenRect, StyleAt(ctx.pixelScale, ctx.alpha));
}

}  // namespace engine
