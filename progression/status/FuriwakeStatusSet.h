#pragma once
// One row of the allocation panel: the committed value of one status, the points staged
// on it, plus and minus with hold-to-repeat, and the rainbow of a value at the cap.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class FuriwakePanel;

class FuriwakeStatusSet : public engine::Component {
public:
    TextSlot totalPointText, addPointText, maxPointText;
    engine::Ref<engine::Button> backButton, addButton;
    engine::Ref<engine::Text> totalPointLabel;  // takes the colour of totalPointText
    engine::Ref<FuriwakePanel> panel;
    int statusNumber = 0;
    int addPoint = 0;
    static constexpr int _threshold = 1;
    static constexpr int _waitHold = 22;
    int _duration = 0, _waitDuration = 0;
    bool isPush = false, isPlus = false;
    bool isMax = false;
    float hue = 0.0f;
    engine::Color totalPointColor = engine::Color::White();

    void ContentInit(int statusNum);
    void ButtonCheck();
    void FuriwakeDecide();
    void FuriwakeReset();
    void PressAddButton();
    void PressBackButton();
    void PushNagaoshi(bool plus);
    void PullNagaoshi();
    void SetAddPointText(int amount);
    void Update() override;

    // The staged points after one plus or minus press.
    static int AfterPlus(int addPoint, int step, int nokori, int cap, int committed);
    static int AfterMinus(int addPoint, int step);

    bool plusEnabled() const { return plusEnabled_; }
    bool minusEnabled() const { return minusEnabled_; }

private:
    int Committed() const;
    int Step() const;
    void StopHold();
    void SetColor(engine::Color c);
    bool plusEnabled_ = false, minusEnabled_ = false;
};

}  // namespace game
