#pragma once
// The under-map list of the entrance at the bottom of the home cave: a row per
// under-map, shown from its story rank; a drill-bound row is entered only without
// another drill equipped.
#include <functional>
#include <string>
#include <vector>

#include "core/masterdata/MasterSeams.h"
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "field/world/UnderMapContent.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

namespace game {

class UnderMapPanel : public Panel {
public:
    std::vector<engine::Ref<UnderMapContent>> contentList;
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;

    void PanelInit() override;
    void SetNormalizedPos();
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
