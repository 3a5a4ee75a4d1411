#pragma once
// The rare-item list, read only, opened over the item list (no pause of its own, no save).
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/ScrollView.h"

namespace game {

class RareItemContent;

class RareItemPanel : public Panel {
public:
    static inline const char* ROW_TEMPLATE = "RareItemContent";

    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<RareItemContent>> itemList;
    // "Nothing yet", shown while no row is.
    engine::Ref<engine::GameObject> emptyLabel;

    void PanelInit() override;
    void SetNormalizedPos();
    void SelfClose() override;
    // Shows the empty list's text when no row is shown.
    void ShowEmpty();
    bool isOpen() const { return gameObject()->activeSelf(); }
};

}  // namespace game
