#pragma once
// The minimap: a 500 x 500 picture, one pixel per cell, of the field around the hero,
// coloured by what the player has seen of each cell; drawn once when the panel opens,
// dragged and scaled by the player.
#include <memory>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "field/world/DragRawImage.h"
#include "field/world/WorldSceneData.h"

namespace engine {
class PixelImage;
class RawImage;
class Slider;
}  // namespace engine

namespace game {

class StoneField;

class MiniMapPanel : public Panel {
public:
    static constexpr int SIZE = 500;
    static constexpr int HALF = SIZE / 2;
    static constexpr int HERO_COLOR = 4;

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<DragRawImage> dragImage;
    std::vector<Rgba8> miniMapColorList;
    engine::Ref<engine::Slider> sizeSlider;

    void PanelInit() override;
    void MakeMiniMap();
    void OnSliderValueChanged();
    void SelfClose() override;
    bool isOpen() const;

    // The picture's centre cell for the hero's world position: each coordinate rounded
    // half to even, as every position becomes a cell.
    static engine::Vector2Int CentreCell(engine::Vector3 heroPosition);
    // Draws the 500 x 500 picture of the field (all H + G rows) around the centre into img:
    // picture pixel (px, py), py counted upward, shows cell (cx - 250 + px, cy - 250 + py);
    // cells off the grid are black, the centre is the hero's colour.
    static void Draw(StoneField& field, engine::Vector2Int centre, const std::vector<Rgba8>& colors,
                     engine::PixelImage& img);

    // The middle of the hero's pixel as a pivot of the picture (0 to 1 on each axis).
    static constexpr engine::Vector2 HeroPivot() {
        return {(static_cast<float>(HALF) + 0.5f) / SIZE, (static_cast<float>(HALF) + 0.5f) / SIZE};
    }

    const std::shared_ptr<engine::PixelImage>& picture() const { return picture_; }

private:
    std::shared_ptr<engine::PixelImage> picture_;
};

}  // namespace game
