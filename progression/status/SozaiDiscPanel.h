#pragma once
// The detail of one material: name, count, description and picture, the switch of its
// pick-up notice, and the button that places one of it as a block in the hero's cell.
// A sub-panel: its close leaves the pause to the list beneath.
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace game {

class SozaiDiscPanel : public Panel {
public:
    // Materials from this number on are no blocks.
    static constexpr int PUT_LIMIT = 100;
    static constexpr int VAULT_MAP = 9999;

    TextSlot sozaiName, sozaiAmount, sozaiDisc;
    engine::Ref<engine::Image> sozaiImage;
    engine::Ref<engine::Toggle> sozaiToggle;
    int saveNum = -1;

    void PanelInit(int num);
    void ChangeToggle();
    void SozaiPut();
    void SelfClose() override;

private:
    using Panel::PanelInit;
    void AmountText();
};

}  // namespace game
