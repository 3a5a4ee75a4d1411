#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"

namespace engine {

// Draws a sprite at its object's world position, scale and rotation. Sprites are drawn
// by sorting layer, then order in layer, then creation order.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    SpritePtr sprite;
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // Sorting layers by name, in drawing order (index = sortingLayer). "Default" is 0
    // until the game defines its own list.
    static void DefineSortingLayers(std::vector<std::string> names);
    void SetSortingLayerName(const std::string& name);
    std::string sortingLayerName() const;

    uint64_t serial() const { return serial_; }
    // Enabled renderers on active objects, in no particular order.
    static const std::vector<SpriteRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    uint64_t serial_;
    bool listed_ = false;
    size_t index_ = 0;  // place in the registry while listed
};

}  // namespace engine
