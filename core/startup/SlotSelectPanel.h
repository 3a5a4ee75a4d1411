#pragma once
// Choosing the save slot on the title.
#include <vector>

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

class SlotSelectPanel : public engine::Component {
public:
    std::vector<engine::Ref<SlotButtonContent>> slotButtonContents;

    void PanelInit();
    void SlotContentsInit();
    void SelectSlot(int loginNum);
    void SelfClose();
};

}  // namespace game
