#pragma once
// Retuning the base values of the selected drill with material 90.
#include <cstdint>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Text;
}

namespace game {

class BairituButton;
class DrillSaveData;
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

class DrillTenkePanel : public Panel {
public:
    static constexpr int TENKE_SOZAI = 90;

    engine::Ref<BairituButton> bairituButton;
    std::vector<engine::Ref<TenkeStatusSet>> tenkeStatusSetList;  // 8
    TextSlot enableTenkePointText;
    int nokoriPoint = 0;
    int dsdId = 0;

    void PanelInit() override;
    void ContentUpdate();
    void NokoriPointUpdate();
    int GetUsingPoint() const;
    void DecideButton();
    void FuriwakeCansel();
    void SelfClose() override;
    bool isOpen() const;
    DrillSaveData* GetDrillSaveData() const;
};

}  // namespace game
