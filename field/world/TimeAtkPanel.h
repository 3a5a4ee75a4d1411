#pragma once
// The course list of the time-attack point: one row per course, the later rows shown only
// from their story rank; entering a course costs gold.
#include <vector>

#include "core/ui/Panel.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

namespace game {

class TimeAtkContent;

class TimeAtkPanel : public Panel {
public:
    std::vector<engine::Ref<TimeAtkContent>> timeAtkContents;
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;
};

}  // namespace game
