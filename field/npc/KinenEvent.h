#pragma once
// The apology gift: 100 free crystals, once per account (CommonSaveData.isPatch120), on
// the first frame the hub is there. Without the hub it waits and the flag stays unset.
#include "engine/runtime/Component.h"

namespace game {

class KinenEvent : public engine::Component {
public:
    static constexpr int FREE_CRYSTALS = 100;
    void Update() override;
};

}  // namespace game
