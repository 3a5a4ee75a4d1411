#pragma once
// The enchant list: every enchant ever obtained with its stock, favourite marks and the
// favourites-only filter; picking one for a new drill or for attaching; synthesis of the
// non-favourites (two copies into one of the upgrade row); and the purification panel,
// which turns non-favourite stock into impurity points and dark stars.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "progression/enchant/AddEnchantContent.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class NagaoshiButton;

class AddEnchantPanel : public Panel {
public:
    std::string rowTemplate = "AddEnchantContent";  // a prefab name
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<AddEnchantContent>> contentList;
    int currentEnchantNumber = -1;
    FlagSlot fabToggle;  // favourites only
    engine::Ref<engine::GameObject> batchLogBG;
    TextSlot logText;
    // A synthesis is running: picks and closing wait for it.
    bool isGousei = false;

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;
    void ListUpdate();
    void ChangeFab();
    void PressBatchButton();
    void StartGousei(int callbackNum);
    void SetNormalizedPos();
    void OpenYesNo() {}
    // The row of an enchant, or nullptr.
    AddEnchantContent* RowOf(int saveNumber) const;

private:
    void DestroyRows();
    static engine::Routine Gousei(engine::Ref<AddEnchantPanel> self);
};

}  // namespace game
