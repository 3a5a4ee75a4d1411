#pragma once
// The purification of the enchants.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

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
