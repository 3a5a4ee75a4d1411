#pragma once
// The new drill and the slots to put it in.
#include <vector>

#include "core/ui/Panel.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillStatusUI.h"

namespace game {

class DrillSaveData;

// The new drill, after a creation or a gift, with the three slots to put it in.
class DrillGetPanel : public Panel {
public:
    engine::Ref<DrillStatusUI> drillStatusUI;
    std::vector<engine::Ref<DrillContent>> activeDrills;  // 3
    int dsdId = 0;

    using Panel::PanelInit;
    void PanelInit(DrillSaveData* dsd);
    void PanelInit_OpenPanel(DrillSaveData* dsd);
    void SetActiveDrill(int slotNum);
    void ShowActiveDrills();
    void UpdateGotDrillStatus();
    DrillSaveData* GetCurrentDrillSaveData() const;
    void SelfClose() override;
    bool isOpen() const;

private:
    void Open(DrillSaveData* dsd);
};

}  // namespace game
