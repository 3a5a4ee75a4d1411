#pragma once
#include "engine/runtime/Component.h"

namespace game {

// The transfer-in's error message.
class TitleErrorPanel : public engine::Component {
public:
    void Init();
    void SelfClose();
};

// The update prompt: leads to the store page; it has no close.
class StoreKakuninPanel : public engine::Component {
public:
    void OpenStore();
};

}  // namespace game
