#pragma once
// A save slot's button on the title's slot choice.

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

namespace game {

class SlotButtonContent : public engine::Component {
public:
    // The home table's entry of this key, followed by the slot number from 1 ("スロット1",
    // "Slot 1").
    static constexpr const char* kTitleKey = "スロット";
    engine::Ref<engine::Text> titleText;
    int slotNum = 0;
    void ContentInit(int num);
};

}  // namespace game
