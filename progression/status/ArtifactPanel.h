#pragma once
// The artifact panel: the twenty rows placed in the scene, over the status menu. Its
// close leaves the pause to the menu beneath.
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class ArtifactContent;

class ArtifactPanel : public Panel {
public:
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<ArtifactContent>> contentList;

    void PanelInit() override;
    void PanelUpdate();
    void SetNormalizedPos();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
