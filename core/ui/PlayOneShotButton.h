#pragma once
#include "engine/runtime/Component.h"

namespace game {

// Plays system sound soundNumber on every click of the button on its object.
class PlayOneShotButton : public engine::Component {
public:
    int soundNumber = 0;
    void Start() override;
};

}  // namespace game
