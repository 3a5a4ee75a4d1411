#pragma once
// One makeable drill in the creation list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Seam.h"

namespace engine {
class Image;
class ScrollView;
class Text;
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
