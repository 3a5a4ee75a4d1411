#pragma once
// The material list, from the hub's menu bar: every released material ever held, with
// its count; a row opens the material's detail. Top-level: its close lifts the pause.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class SozaiContent;

class SozaiPanel : public Panel {
public:
    std::string contentPrefab = "SozaiContent";
    engine::Ref<engine::RectTransform> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<SozaiContent>> contentList;

    void PanelInit() override;
    void PanelUpdate();
    void SetNormalizedPos();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
