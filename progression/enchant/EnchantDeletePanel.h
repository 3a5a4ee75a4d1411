#pragma once
// The removal of an enchant from a drill.

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"

namespace engine {
class ScrollView;
}

namespace game {

class DrillContent;
class NagaoshiButton;
class EnchantListContent;

// Removal of one enchant from a drill for a removal stone.
class EnchantDeletePanel : public Panel {
public:
    TextSlot drillName;
    TextSlot enchantDisc;
    TextSlot sozaiAmount;
    engine::Ref<DrillContent> showDrillContent;
    engine::Ref<NagaoshiButton> nagaoshiButton;
    int currentSaveData = 0;  // the drill's uniqueId
    engine::Ref<EnchantListContent> enchantListContent;
    int keepSlotNum = -1;

    using Panel::PanelInit;
    void PanelInit(int uniqueId, int enchantSlotNum);
    void OnLongPressComplete();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
