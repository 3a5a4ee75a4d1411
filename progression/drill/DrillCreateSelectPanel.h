#pragma once
// The list of makeable drills.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "progression/drill/DrillCreateSelectContent.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class DrillCreateSelectPanel : public Panel {
public:
    engine::Ref<engine::GameObject> noneEnableDrillText;
    std::string rowTemplate = "DrillCreateSelectContent";  // a prefab name
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<int> haveAmountList;
    std::vector<engine::Ref<DrillCreateSelectContent>> contentList;

    void PanelInit() override;
    void SelfClose() override;
    void PanelUpdate();
    void SetNormalizedPos();
    bool isOpen() const;
    // The row of a drill table row, or nullptr.
    DrillCreateSelectContent* RowOf(int saveNumber) const;

private:
    void DestroyRows();
};

}  // namespace game
