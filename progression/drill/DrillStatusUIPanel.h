#pragma once
// The stand-alone view of one drill.

#include "core/ui/Panel.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillStatusUI.h"

namespace game {

// The stand-alone view of one drill (from the status menu or a cell).
class DrillStatusUIPanel : public Panel {
public:
    engine::Ref<DrillStatusUI> drillStatusUI;

    using Panel::PanelInit;
    void PanelInit(DrillContent* dc);
    void PanelInitForDrill(int uniqueId);
    void SelfClose() override;
    DrillStatusUI* GetStatusUI() const { return drillStatusUI.Get(); }
    bool isOpen() const;
};

}  // namespace game
