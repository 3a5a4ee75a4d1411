#pragma once
// Choosing the save slot on the title.
#include <vector>

#include "core/startup/SlotButtonContent.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

namespace game {

class SlotSelectPanel : public engine::Component {
public:
    std::vector<engine::Ref<SlotButtonContent>> slotButtonContents;

    void PanelInit();
    void SlotContentsInit();
    void SelectSlot(int loginNum);
    void SelfClose();
};

}  // namespace game
