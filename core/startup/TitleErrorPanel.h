#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

namespace game {

// The transfer-in's error message.
class TitleErrorPanel : public engine::Component {
public:
    void Init();
    void SelfClose();
};

}  // namespace game
