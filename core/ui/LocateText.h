#pragma once
// The header's coordinate line.

#include "core/ui/GetContentShowPanel.h"
#include "core/ui/InfoShowPanel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

// The coordinate line: x from the middle of the grid, z down from the surface.
class LocateText : public engine::Component {
public:
    TextSlot locateText;
    TextSlot bossLocateText;
    engine::Vector2Int centerPos{};

    void LocateInit();
    void Update() override;
    // "x:" + x + " z:" + z for a hero at pos.
    static std::string Format(engine::Vector2 heroPos, engine::Vector2Int center);
};

}  // namespace game
