#pragma once
// Resting at the camp: bought boosts must be ended first (after asking), then the hero's
// hit points are filled, the how-to page shows on the account's first camp, and the game
// is saved. Leaving puts the hero at the top of the field's middle, as a jump does.
#include "core/ui/Panel.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace game {

class CampPanel : public Panel {
public:
    // The bought boosts the camp ends: Mining, Drop, Speed and Exp.
    static constexpr int FIRST_ENDED_KIND = 10;
    static constexpr int LAST_ENDED_KIND = 13;
    static constexpr int CAMP_BGM = 10;
    static constexpr int FIELD_BGM = 0;

    engine::Ref<engine::GameObject> howToPanel;

    void PanelInit() override;
    // Whether a boost the camp ends is running.
    bool KakinItemUsingCheck() const;
    // Ends them; true when one was running.
    bool ItemKoukaUpdate();
    void Callback(int answer);
    void SelfClose() override;
    void CloseHowTo();
    bool isOpen() const;

private:
    static engine::Routine SaveCor(engine::Ref<CampPanel> self);
    // Between the close and the hiding a frame later (a second press does nothing).
    bool closing_ = false;
};

}  // namespace game
