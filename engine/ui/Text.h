#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text in the rect. fontSize is in canvas units (it follows the canvas scale).
// Rich colour tags are read only when richText is set.
class Text : public Graphic {
public:
    Text() { color = Color::Black(); }

    std::string text;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool richText = false;
    // A rim of outlineColor drawn around the glyphs (outlineWidth canvas units; 0: none),
    // so the text reads on light and dark backgrounds alike. It fades with the text.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();

    // The text without tags, as a person reads it.
    std::string plainText() const { return richText ? TextLayout::StripTags(text) : text; }
    // Height the text needs at its rect's width, in canvas units.
    float preferredHeight() const;
    float preferredWidth() const;

    void Draw(Painter& p, const UiDrawContext& ctx) override;

private:
    TextStyle StyleAt(float pixelScale, float alpha) const;
};

}  // namespace engine
