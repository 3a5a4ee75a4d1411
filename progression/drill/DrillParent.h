#pragma once
// The holder of one drill equip slot.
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
#include "progression/drill/DrillContent.h"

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

// The holder of one equip slot.
class DrillParent : public engine::Component {
public:
    // Destroys every object under it.
    void ResetChild();
    // The cell it holds, or nullptr.
    DrillContent* Held() const;
};

}  // namespace game
