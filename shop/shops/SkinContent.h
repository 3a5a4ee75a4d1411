#pragma once
// A row of the skin shop: the hero's look skinNum, free; the look in use has a red
// background.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Seam.h"

namespace engine {
class Image;
}

namespace game {

class SkinShopPanel;

class SkinContent : public engine::Component {
public:
    int skinNum = 0;
    engine::Ref<engine::Image> bg;
    engine::Ref<SkinShopPanel> shop;
    // Puts the look on the hero (unset: only the slot changes).
    static engine::Seam<void(int)> changeSkin;

    void ContentInit();
    void CheckBGColor();
    void PressMyButton();
};

}  // namespace game
