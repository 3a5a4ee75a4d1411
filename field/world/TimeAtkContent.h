#pragma once
// One course row of the course list: its name, best time, play count and price; pressing
// it pays the price and travels to the course.
#include <cstdint>
#include <string>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

class TimeAtkContent : public engine::Component {
public:
    TextSlot stameNameText;
    TextSlot bestTimeText;
    TextSlot playCountText;
    TextSlot valueText;
    FlagSlot presentBG;
    int selectMapNum = 100;
    int64_t value = 0;
    int saveNumber = 1;
    // The scene row is usable (its map is a course).
    bool valid = true;

    void ContentInit(int saveNum);
    void TextUpdate();
    void PressMyButton();
};

}  // namespace game
