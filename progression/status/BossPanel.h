#pragma once
// The boss list, over the status menu: a row for every released boss the hero has met.
// A sub-panel: its close leaves the pause to the menu beneath.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class BossContent;

class BossPanel : public Panel {
public:
    std::string contentPrefab = "BossContent";
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<BossContent>> contentList;

    void PanelInit() override;
    void PanelUpdate();
    void SetNormalizedPos();
    void SelfClose() override;
    BossContent* RowOf(int saveNum) const;
};

}  // namespace game
