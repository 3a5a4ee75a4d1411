#pragma once
#include "engine/runtime/Component.h"

namespace game {

// Hook of the master-data load: reads the apology amount and changes nothing.
class Owabi : public engine::Component {
public:
    void OwabiInit();
    int lastRead = 0;
};

}  // namespace game
