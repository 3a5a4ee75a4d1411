#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

// The root of a UI tree, drawn over the world and scaled from a reference resolution
// (portrait phone, 1080 x 1920): the scale blends the width and height ratios by
// matchWidthOrHeight (0 = width, 1 = height) on a log scale. Canvases draw in
// ascending sortingOrder; the object needs a RectTransform (UiBuilder adds one).
class Canvas : public Component {
public:
    ~Canvas() override;

    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    float scaleFactor() const;
    static Vector2 CanvasSizeFor(const Canvas& c);  // canvas units

    // Enabled canvases on active objects, in drawing order.
    static std::vector<Canvas*> AllSorted();
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    bool listed_ = false;
    uint64_t serial_ = 0;
};

}  // namespace engine
