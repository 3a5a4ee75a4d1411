#pragma once
// The consent dialog of the first start, and the terms it can open.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class KiyakuPanel : public engine::Component {
public:
    void Init();
    void SelfClose();
};

class DouiPanel : public engine::Component {
public:
    engine::Ref<KiyakuPanel> kiyakuPanel;

    void Init();
    void SelfClose();
    void OpenPurapori();
    void OpenKiyaku();
};

}  // namespace game
