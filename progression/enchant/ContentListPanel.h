#pragma once
// A panel that only opens and closes over scene contents.
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class ScrollView;
}

namespace game {

// The attaching result and the material choice: they only open and close; their
// contents are scene data.
class ContentListPanel : public Panel {
public:
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<engine::GameObject>> contentList;

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
