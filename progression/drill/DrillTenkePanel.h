/*
 * Holds the state the rows share while points are planned: the drill, the step button and the
 * points left.
 */
#pragma once
// Retuning the base values of the selected drill with material 90.
#include <cstdint>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "progression/drill/TenkeStatusSet.h"

namespace engine {
class Text;
}

namespace game {

class BairituButton;
class DrillSaveData;
class DrillTenkePanel;

class DrillTenkePanel : public Panel {
public:
    // One unit of this material pays for one planned point.
    static constexpr int TENKE_SOZAI = 90;

    engine::Ref<BairituButton> bairituButton;
    // The position in the list is the index of the base value.
    std::vector<engine::Ref<TenkeStatusSet>> tenkeStatusSetList;  // 8
    TextSlot enableTenkePointText;
    // Set by NokoriPointUpdate and read by the rows.
    int nokoriPoint = 0;
    int dsdId = 0;

    void PanelInit() override;
    void ContentUpdate();
    void NokoriPointUpdate();
    int GetUsingPoint() const;
    void DecideButton();
    void FuriwakeCansel();
    void SelfClose() override;
    bool isOpen() const;
    DrillSaveData* GetDrillSaveData() const;
};

}  // namespace game
