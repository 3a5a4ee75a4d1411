#pragma once
// The purification of the enchants.

#include "core/ui/Panel.h"

namespace game {

class NagaoshiButton;

// Purification of every non-favourite enchant, confirmed by a long press.
class KegarePanel : public Panel {
public:
    engine::Ref<NagaoshiButton> nagaoshiButton;

    void PanelInit() override;
    void OnLongPressComplete();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
