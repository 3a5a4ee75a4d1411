#pragma once
// The header's drill bar.
#include <cstdint>
#include <vector>

#include "core/ui/BottomDrillButton.h"
#include "core/ui/GetContentShowPanel.h"
#include "core/ui/InfoShowPanel.h"
#include "engine/runtime/Component.h"

namespace game {

class BottomDrillParent : public engine::Component {
public:
    uint32_t dColor = 0x3A3F4BFF;
    uint32_t selectColor = 0xF2C94CFF;
    std::vector<engine::Ref<BottomDrillButton>> drillButtons;
    engine::Ref<BottomDrillButton> selectedButton;

    void ContentInit();
    // An index outside the buttons selects none.
    void SelectDrill(int index);
    void UpdateSlider();
};

}  // namespace game
