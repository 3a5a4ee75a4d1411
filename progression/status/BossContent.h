#pragma once
// One boss of the boss list: its name and picture, the pets captured, the bonus they
// give with its switch, and the capture chance (the base one and the one used for the
// hero's fishing value).
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace game {

class BossContent : public engine::Component {
public:
    TextSlot nameText, amountText, discText, rateText;
    engine::Ref<engine::Image> bossImage;
    engine::Ref<engine::Toggle> toggle;
    int saveNumber = -1;

    void ContentInit(int saveNum);
    void SetKoukaText();
    void AmountUpdate();
    void PressToggle();
};

}  // namespace game
