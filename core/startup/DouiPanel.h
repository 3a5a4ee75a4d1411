#pragma once
// The consent dialog of the first start, and the terms it can open.
#include "core/startup/KiyakuPanel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class DouiPanel : public engine::Component {
public:
    engine::Ref<KiyakuPanel> kiyakuPanel;

    void Init();
    void SelfClose();
    void OpenPurapori();
    void OpenKiyaku();
};

}  // namespace game
