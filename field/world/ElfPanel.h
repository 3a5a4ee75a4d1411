#pragma once
// The elf's warp panel: a button per elf map; the hidden ones show from the player's
// progress (a Giant Core once got, story ranks 7 and 8, the guardians 206 and 208
// destroyed). A press travels to the map. The shown buttons stand one under another from
// the top of the list, with no gap where a hidden one would be.
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ElfPanel : public Panel {
public:
    static constexpr int GIANT_CORE = 91;
    static constexpr int GUARDIAN_4 = 206;
    static constexpr int GUARDIAN_5 = 208;

    int nextMapNum = 0;
    engine::Ref<engine::GameObject> kakushiButton;
    engine::Ref<engine::GameObject> kakushiButton2;
    engine::Ref<engine::GameObject> kakushiButton3;
    engine::Ref<engine::GameObject> kakushiButton4;
    engine::Ref<engine::GameObject> kakushiButton5;
    engine::Ref<engine::GameObject> kakushiButton6;
    // Every warp button in list order, and the list's layout: the first button's height
    // in the panel and the step to the next.
    std::vector<engine::Ref<engine::GameObject>> buttons;
    float firstButtonY = 0.0f;
    float buttonStep = 0.0f;

    void PanelInit() override;
    void PressMyButton(int mapNum);
    void SelfClose() override;
    bool isOpen() const;
    // Stacks the shown buttons from the top of the list.
    void LayOutButtons();
};

}  // namespace game
