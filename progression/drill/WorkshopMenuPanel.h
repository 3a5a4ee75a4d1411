#pragma once
// The hub's menu bar leads here: the workshop menu, from which the drill list and the
// list of makeable drills open. The workshop's panels leave the pause flag set when they
// close; this menu brings the field back: its close runs the save now and clears the
// pause.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/Panel.h"

namespace game {

class WorkshopMenuPanel : public Panel {
public:
    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;

    void OpenDrillPanel();
    void OpenDrillCreateSelectPanel();
};

// The multiplier steps of the workshop (scene data, data/scenes/workshop.json).
struct WorkshopSceneData {
    std::vector<int64_t> awakenSteps{1, 10, 100};
    std::vector<int64_t> tenkeSteps{1, 10, 100, 1000};

    // Read from the staged data folder once; the built-in steps when the file is missing
    // or malformed (logged).
    static const WorkshopSceneData& Get();
    static WorkshopSceneData FromJsonText(const std::string& text, const std::string& source);
};

}  // namespace game
