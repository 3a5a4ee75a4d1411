#pragma once
// The warp veil: a full-screen picture over everything that takes every touch while it
// is up, so that nothing can be pressed during a trip. Not a panel: it neither pauses
// the field nor answers the back key.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

class WarpMortionPanel : public engine::Component {
public:
    engine::Ref<engine::Image> warpImage;

    void PanelInit();
    void SelfClose();
    bool isUp() const;
};

}  // namespace game
