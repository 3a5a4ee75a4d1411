#pragma once
// The detail view of one drill.
#include <array>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Seam.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/NeedSozaiImageBG.h"

namespace engine {
class Toggle;
class InputField;
}  // namespace engine

namespace game {

class DrillSaveData;

// The detail view of one drill.
class DrillStatusUI : public engine::Component {
public:
    // Seam of the enchant workshop (a later issue): the detail and removal panel of an
    // enchant slot of a drill (by uniqueId). Unset: nothing opens.
    static engine::Seam<void(int uniqueId, int enchantSlot)> openEnchantDisc;

    engine::Ref<engine::InputField> nameField;
    TextSlot nameText;  // what the name field shows
    TextSlot disc;
    std::array<TextSlot, 8> statusTextList;
    engine::Ref<DrillContent> drillContent;
    std::vector<engine::Ref<EnchantListContent>> enchantListContents;  // 5
    engine::Ref<engine::GameObject> deleteButton;
    engine::Ref<engine::Toggle> rockToggle;
    bool rockToggleOn = false;  // the toggle's state when there is no widget
    engine::Ref<engine::GameObject> enchantDiscBG;
    engine::Ref<engine::GameObject> sokanObject;
    TextSlot enchantDisc;
    std::vector<engine::Ref<NeedSozaiImageBG>> sozaiImageList;  // 5
    int dsdId = 0;

    void StatusInit(DrillSaveData* dsd);
    // The view again for the drill it shows (nothing when that drill is gone).
    void Refresh();
    void ChengeToggle();
    void ChangeDrillName();
    void OpenDeletePanel();
    void OpenEnchantDisc(int enchantIndex);
    void CloseEnchantDisc();
    DrillSaveData* GetDrillSaveData() const;

private:
    bool filling_ = false;
};

}  // namespace game
