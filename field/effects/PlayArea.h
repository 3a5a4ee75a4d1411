#pragma once
// The part of the screen where the field shows: below the hub's header bar and above its
// menu bar, drill bar and banner frame. Numbers and pop-ups that follow a point of the
// world are kept inside it, so none is drawn under the bars.
#include <optional>

#include "engine/runtime/Math.h"

namespace game {

class PlayArea {
public:
    // In screen pixels (origin bottom-left), or none when there is no hub. Worked out
    // once per frame.
    static std::optional<engine::Rect> Screen();
    // The shift that moves box inside area (zero when it already is; a box larger than
    // the area is centred on it along that axis).
    static engine::Vector2 Inside(const engine::Rect& box, const engine::Rect& area);
};

}  // namespace game
