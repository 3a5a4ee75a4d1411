#pragma once
// One makeable drill in the creation list.
#include <vector>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class NeedSozaiImageBG;

// One makeable drill in the list.
class DrillCreateSelectContent : public engine::Component {
public:
    TextSlot drillNameText;
    TextSlot haveAmountText;
    engine::Ref<engine::Image> drillImage;
    std::vector<engine::Ref<NeedSozaiImageBG>> sozaiImageList;  // 5
    int saveNumber = -1;

    void ContentInit(int saveNum);
    void ContentUpdate();
    void PressMyButton();
};

}  // namespace game
