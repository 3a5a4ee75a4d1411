#pragma once
// One value's row of the drill's point allotment.
#include <cstdint>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace engine {
class Text;
}

namespace game {

class DrillTenkePanel;

// One value's row: the value, the plan and the cap, with a minus and a plus button that
// repeat while held.
class TenkeStatusSet : public engine::Component {
public:
    static constexpr int _threshold = 1;
    static constexpr int _waitHold = 22;

    TextSlot totalPointText;
    TextSlot addPointText;
    TextSlot maxPointText;
    FlagSlot backButton;  // interactable
    FlagSlot addButton;
    engine::Ref<engine::Text> totalPointLabel;  // takes the rainbow colour while isMax
    engine::Ref<DrillTenkePanel> panel;
    int statusNumber = 0;
    int addPoint = 0;
    int currentPoint = 0;
    int maxPoint = 0;
    int _duration = 0;
    int _waitDuration = 0;
    bool isPush = false;
    bool isPlus = false;
    bool isMax = false;
    float hue = 0.0f;
    // Presses made by holding (read by tests).
    int repeats = 0;

    void ContentInit(int statusNum, int currentStatus, int maxStatus);
    void ButtonCheck();
    void PressAddButton();
    void PressBackButton();
    void PushNagaoshi(bool b);
    void PullNagaoshi();
    int FuriwakeDecideValue() const;
    void FuriwakeReset();
    void SetAddPointText(int amount);
    // The per-frame step of a hold (also run by Update).
    void Step();
    void Update() override;

private:
    int64_t StepSize() const;
    int Nokori() const;
    void EndHold();
};

}  // namespace game
