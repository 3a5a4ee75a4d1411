#pragma once
// The item list: one row per released item kind that was ever held, built from the row
// template each time the list opens. A top-level panel: it pauses the field while open.
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/ScrollView.h"

namespace game {

class ItemContent;

class ItemPanel : public Panel {
public:
    static inline const char* ROW_TEMPLATE = "ItemContent";

    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<ItemContent>> itemList;
    // "Nothing yet", shown while no row is.
    engine::Ref<engine::GameObject> emptyLabel;

    void PanelInit() override;
    void ItemListUpdate();
    // Shows the empty label exactly when no row is shown.
    void ShowEmpty();
    void SetNormalizedPos();
    void SelfClose() override;
    bool isOpen() const { return gameObject()->activeSelf(); }
    // The row of a kind (null when the list has none for it).
    ItemContent* RowOf(int kind) const;
};

}  // namespace game
