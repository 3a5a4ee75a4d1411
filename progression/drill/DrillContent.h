#pragma once
// One drill cell.

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DrillSaveData;

// One drill cell (the list's cells, and the views of a drill in the other panels).
class DrillContent : public engine::Component {
public:
    engine::Ref<engine::GameObject> bg;       // selection highlight
    engine::Ref<engine::GameObject> drillBG;  // the frame (its image takes the frame sprite)
    engine::Ref<engine::Image> drillBGImage;
    engine::Ref<engine::Image> drillImage;
    engine::Ref<engine::GameObject> rockImage;
    engine::Ref<engine::GameObject> sokanImage;
    engine::Ref<engine::Image> slider;  // the durability bar's fill (a filled image)
    engine::Ref<engine::GameObject> sliderObject;
    TextSlot plusAmountText;
    engine::Ref<engine::Text> plusAmountLabel;  // takes the rainbow colour while isMax
    // One star per attached enchant: a strip of five stars filled to their number.
    engine::Ref<engine::Image> starStrip;

    int saveNumber = -1;   // drill table row
    int uniqueId = 0;      // the drill shown (0: none); resolved when the cell acts
    int activeIndex = -1;  // the equip slot it sits in, -1 in the list
    bool isMax = false;
    // What the cell shows (read by tests): the durability fraction, the frame index (the
    // number of attached enchants), the number of stars shown.
    float sliderValue = 0.0f;
    int frameIndex = 0;
    int starsShown = 0;
    bool empty = true;  // showing the empty-slot picture

    void ContentInit(const DrillSaveData* dsd);
    void ContentUpdate();
    // A tap on a list cell: selects it in the hub's drill list.
    void PressMyButton();
    void ChangeSelectOption(bool b);
    void OpenDrillStatusUIPanel();
    DrillSaveData* GetDrillSaveData() const;
    void Update() override;

private:
    void Show(const DrillSaveData& d);
};

}  // namespace game
