#pragma once
// One recipe image with its dimming overlay.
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

// One recipe image with its dimming overlay (shown while the player holds less).
class NeedSozaiImageBG : public engine::Component {
public:
    engine::Ref<engine::Image> sozaiImage;
    engine::Ref<engine::GameObject> disableImage;
    int sozaiNum = -1;
    bool dimmed = false;

    // Shows material num (hidden for num below 0), dimmed while held < need.
    void ContentInit(int num, int need);
};

}  // namespace game
