#pragma once
// The stand-alone view of one drill.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Seam.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillStatusUI.h"

namespace engine {
class Image;
class Slider;
class Text;
class Toggle;
class InputField;
class ScrollView;
class RectTransform;
}  // namespace engine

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
