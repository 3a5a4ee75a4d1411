#pragma once
// The accessory list for one slot: a row per released accessory (shown when owned), the
// one in the slot highlighted, those worn in other slots greyed out. Over the status
// menu; its close refreshes the menu and leaves the pause to it.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class AccessoryContent;

class AccessoryPanel : public Panel {
public:
    std::string contentPrefab = "AccessoryContent";  // the row template
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<AccessoryContent>> contentList;
    int currentSlotNum = 0;

    using Panel::PanelInit;
    void PanelInit(int slotNum);
    void PanelUpdate();
    // The accessory in the slot being edited, -1 for none.
    int GetCurrentSlotAccessoryNumber() const;
    void CurrentSlotContentReset();
    void SetNormalizedPos();
    void SelfClose() override;
    bool isOpen() const;

    // The row showing accessory n, or nullptr.
    AccessoryContent* RowOf(int n) const;

private:
    void DestroyRows();
};

}  // namespace game
