#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the rect, tinted by color; without a sprite, a rect of the
// colour. Filled images show fillAmount of the sprite (bars, gauges).
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Filled
    };
    enum class FillMethod {
        Horizontal,
        Vertical
    };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    void Draw(Painter& p, const UiDrawContext& ctx) override;
};

}  // namespace engine
