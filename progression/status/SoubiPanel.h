#pragma once
// The equipment list, over the status menu: the workshop's materials (repair stones,
// stars, rune stones, awakening materials, tuning points), rows placed with the list.
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class SozaiContent;

class SoubiPanel : public Panel {
public:
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<SozaiContent>> contentList;

    void PanelInit() override;
    void PanelUpdate();
    void SetNormalizedPos();
    void SelfClose() override;
};

}  // namespace game
