#pragma once
// One equip slot on the status menu: the drill it holds, red while it is the slot in
// hand, and the button opening the drill's details.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class DrillContent;

class DrillOfStatusPanel : public engine::Component {
public:
    engine::Ref<DrillContent> drillContent;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> discButton;
    int slotNum = 0;

    void ContentInit(int slot);
    void SelectDrill();

    // The drill id of this slot, 0 for none.
    int DrillId() const;
    bool isInHand() const;
};

}  // namespace game
