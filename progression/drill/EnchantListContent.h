#pragma once
// One enchant row of a drill's detail view.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Seam.h"

namespace engine {
class Image;
class Slider;
class Text;
class Toggle;
class InputField;
class ScrollView;
class RectTransform;
}  // namespace engine

namespace game {

// One enchant row.
class EnchantListContent : public engine::Component {
public:
    TextSlot enchantName;
    engine::Ref<engine::GameObject> waku;  // the top rank's frame
    bool wakuShown = false;
    int enchantNum = -1;

    void ContentInit(int enchantNum);
};

}  // namespace game
