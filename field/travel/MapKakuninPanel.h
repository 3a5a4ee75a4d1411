#pragma once
// A long-press confirmation of a map whose action does nothing; no part of the game
// opens it. It closes as a sub-panel does (the pause stays with the panel beneath).
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace game {

class NagaoshiButton;

class MapKakuninPanel : public Panel {
public:
    TextSlot mapName;
    engine::Ref<NagaoshiButton> nagaoshiButton;

    void PanelInit() override;
    void OnLongPressComplete() {}
    void SelfClose() override;
};

}  // namespace game
