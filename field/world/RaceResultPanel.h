#pragma once
// The result of a finished course run, made from its template under the hub's panel
// parent: the run's time, the best time before it and the reward given. Closing it (its
// button or the back key) takes the hero home with full hit points, once.
#include <functional>

#include "core/masterdata/MasterSeams.h"
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "field/world/RaceRules.h"

namespace game {

class RaceMapGoal;
struct RacePresent;

class RaceResultPanel : public Panel {
public:
    static constexpr const char* TEMPLATE = "RaceResultPanel";

    TextSlot resultTimeText;
    TextSlot bestTimeText;
    FlagSlot presentBG;
    std::function<void(SpriteHandle)> presentSozaiImage;
    TextSlot presentName;
    TextSlot presentTitle;

    // What the run changed (tests read it).
    RaceFinish finish;

    void PanelInit(RaceMapGoal& goal);
    void SelfClose() override;

private:
    // Adds the present to the slot and shows it.
    void Give(const RacePresent& p);
    bool closing_ = false;
};

}  // namespace game
