#pragma once
// A running-boost marker of the status menu: shown exactly while the boost of its item
// kind runs.
#include "engine/runtime/Component.h"

namespace game {

class BuffShowContent : public engine::Component {
public:
    int itemName = 10;  // an item kind with a boost (10 to 13)

    void ContentInit();
    static bool Running(int itemName);
};

}  // namespace game
