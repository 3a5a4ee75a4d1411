#pragma once
// One recipe image with its dimming overlay.

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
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
