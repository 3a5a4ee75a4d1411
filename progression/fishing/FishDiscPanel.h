#pragma once
// The detail of one species: name, catches, description, best size and picture. A
// sub-panel over the fish collection.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class FishDiscPanel : public Panel {
public:
    TextSlot fishName, fishAmount, fishDisc, sizeText;
    engine::Ref<engine::Image> fishImage;
    int saveNum = -1;
    // The descriptions by fish row, in the player's language (placed with the panel).
    std::vector<std::string> discList;

    void PanelInit(int num);
    void SelfClose() override;

private:
    using Panel::PanelInit;
};

}  // namespace game
