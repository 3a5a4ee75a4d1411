#pragma once
// The fish collection, over the status menu or the fishing screen: every released
// species ever caught, in table order, with its best size. A sub-panel.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class FishSozaiContent;

class FishSozaiPanel : public Panel {
public:
    std::string contentPrefab = "FishSozaiContent";
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<FishSozaiContent>> contentList;
    // "No fish yet", shown while the list has no row.
    engine::Ref<engine::GameObject> emptyLabel;

    void PanelInit() override;
    void SetNormalizedPos();
    void SelfClose() override;
};

}  // namespace game
