#pragma once
// The elf's warp panel: a button per elf map; the hidden ones show from the player's
// progress (a Giant Core once got, story ranks 7 and 8, the guardians 206 and 208
// destroyed). A press travels to the map.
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

    void PanelInit() override;
    void PressMyButton(int mapNum);
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
