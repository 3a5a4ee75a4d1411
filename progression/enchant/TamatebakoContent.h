#pragma once
// One box of the enchant creation's reveal.

#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
}

namespace game {

// One box of the reveal.
class TamatebakoContent : public engine::Component {
public:
    engine::Ref<engine::Image> tamatebakoImage;
    engine::Ref<engine::GameObject> kage;  // shadow
    engine::Ref<engine::GameObject> rainbowBG;
    engine::Ref<engine::GameObject> enchantBG;
    engine::Ref<engine::GameObject> fireObject;
    TextSlot enchantName;
    TextSlot starAmountText;
    bool isStop = false;
    // What the box holds and shows (read by tests): the drawn row, the item whose picture
    // the box takes (8, 9 or 18), and whether it has finished opening.
    int enchantNum = -1;
    int boxItem = -1;
    bool opened = false;

    void ContentInit();
    void OpenEffect(int enchantNum, bool isSkip);
    void SetStop() { isStop = true; }
    void PressMyButton() { isStop = false; }

private:
    static engine::Routine Reveal(engine::Ref<TamatebakoContent> self);
};

}  // namespace game
