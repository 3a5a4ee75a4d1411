/*
 * Declares the panel that scraps a drill, found by its uniqueId, and can give back one enchant
 * chosen by slot.
 */
#pragma once
// The scrapping of a drill.
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
}

namespace game {

class DrillContent;
class DrillSaveData;
class EnchantListContent;
class NagaoshiButton;

class DrillDeletePanel : public Panel {
public:
    TextSlot drillName;
    engine::Ref<DrillContent> showDrillContent;
    engine::Ref<engine::GameObject> redWaku;
    engine::Ref<NagaoshiButton> nagaoshiButton;
    int currentSaveData = 0;                                           // the drill's uniqueId
    std::vector<engine::Ref<EnchantListContent>> enchantListContents;  // 5
    // Index into the drill's enchantNumList and into enchantListContents alike; -1 means that no
    // enchant is kept.
    int keepSlotNum = -1;

    using Panel::PanelInit;
    void PanelInit(DrillSaveData* dsd);
    void SelectKeepEnchant(int slotNum);
    void OnLongPressComplete();
    void SelfClose() override;
    bool isOpen() const;

private:
    void MarkRow(int slotNum);
    // Static and given a Ref, so it can notice after its wait that the panel is gone.
    static engine::Routine MarkFirst(engine::Ref<DrillDeletePanel> self);
};

}  // namespace game
