/*
 * Plans added points for one base value, by single presses or by holding a button. A press moves
 * addPoint and hands over to the panel's NokoriPointUpdate, which calls back into ButtonCheck to
 * refresh the row's text and buttons. A hold is armed by PushNagaoshi, repeated by Step and ended
 * by PullNagaoshi, or by ButtonCheck once its direction is used up. Presses leave currentPoint as
 * ContentInit set it.
 */
#include "progression/drill/TenkeStatusSet.h"

#include "engine/runtime/Math.h"

#include <algorithm>
#include <limits>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Text.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

namespace {
using engine::math::SaturatingToInt;
}  // namespace

int64_t TenkeStatusSet::StepSize() const {
    const DrillTenkePanel* p = panel.Get();
    const BairituButton* b = p ? p->bairituButton.Get() : nullptr;
    // A row with no panel or no bairituButton moves one point at a time.
    return b ? b->bairitu : 1;
}

int TenkeStatusSet::Nokori() const {
    const DrillTenkePanel* p = panel.Get();
    return p ? p->nokoriPoint : 0;
}

void TenkeStatusSet::ContentInit(int statusNum, int currentStatus, int maxStatus) {
    statusNumber = statusNum;
    addPoint = 0;
    currentPoint = currentStatus;
    maxPoint = maxStatus;
    std::string max;
    if (maxStatus > 0) {
        max = "MAX: ";
        max += FormatN0(std::max(maxStatus, currentStatus));
    }
    maxPointText.Set(std::move(max));
    totalPointText.Set(currentStatus <= 0 ? std::string() : FormatN0(currentStatus));
    if (engine::Text* t = totalPointLabel.Get()) t->color = engine::Color::White();
    // Judged on the saved value, as addPoint is 0 here; planning up to the cap does not set it.
    isMax = static_cast<int64_t>(addPoint) + currentPoint >= maxPoint;
}

void TenkeStatusSet::EndHold() {
    isPush = false;
    _duration = 0;
    _waitDuration = 0;
}

void TenkeStatusSet::ButtonCheck() {
    std::string add;
    if (addPoint > 0) {
        add.assign(1, '+');
        add += std::to_string(addPoint);
    }
    addPointText.Set(std::move(add));
    const bool plus = Nokori() > 0 && static_cast<int64_t>(currentPoint) + addPoint < maxPoint;
    const bool minus = addPoint > 0;
    // A press made by Step comes back here through the panel, so a hold ends in the same step that
    // uses up its last point.
    if (isPush && ((isPlus && !plus) || (!isPlus && !minus))) EndHold();
    addButton.Set(plus);
    backButton.Set(minus);
}

void TenkeStatusSet::SetAddPointText(int amount) { addPointText.Set(FormatN0(amount)); }

void TenkeStatusSet::PressAddButton() {
    Se(3);
    const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(maxPoint) - currentPoint);
    const int64_t wanted = static_cast<int64_t>(addPoint) + std::min<int64_t>(StepSize(), std::max(0, Nokori()));
    // Never below 0: a value above its cap (after awakening) plans nothing.
    addPoint = SaturatingToInt(std::max<int64_t>(0, std::min(room, wanted)));
    SetAddPointText(addPoint);
    // ButtonCheck, run from this update, replaces the plain number just set with the signed form,
    // or with a blank for 0.
    if (DrillTenkePanel* p = panel.Get()) p->NokoriPointUpdate();
}

void TenkeStatusSet::PressBackButton() {
    Se(3);
    // A step larger than the plan empties it: plan 3 less step 10 gives 0.
    addPoint = SaturatingToInt(std::max<int64_t>(0, static_cast<int64_t>(addPoint) - StepSize()));
    SetAddPointText(addPoint);
    if (DrillTenkePanel* p = panel.Get()) p->NokoriPointUpdate();
}

// Only arms the hold and restarts both counters; the presses come from Step after the wait.
void TenkeStatusSet::PushNagaoshi(bool b) {
    isPush = true;
    isPlus = b;
    _duration = 0;
    _waitDuration = 0;
}

void TenkeStatusSet::PullNagaoshi() { EndHold(); }

// Added in 64 bits and then limited to the int range, so a large sum does not wrap.
int TenkeStatusSet::FuriwakeDecideValue() const { return SaturatingToInt(static_cast<int64_t>(currentPoint) + addPoint); }

void TenkeStatusSet::FuriwakeReset() {
    addPoint = 0;
    addPointText.Set("");
    totalPointText.Set(currentPoint <= 0 ? std::string() : FormatN0(currentPoint));
    isMax = currentPoint >= maxPoint;
    if (engine::Text* t = totalPointLabel.Get()) t->color = engine::Color::White();
}

void TenkeStatusSet::Step() {
    if (isMax) {
        const ResourcesMaster* rm = ResourcesMaster::Instance();
        if (engine::Text* t = totalPointLabel.Get(); t && rm) t->color = rm->RainbowColor();
    }
    if (!isPush) return;
    ++_duration;
    ++_waitDuration;
    if (_waitDuration > _waitHold && _duration > _threshold) {
        _duration = 0;
        if (isPlus && addButton.value) {
            ++repeats;
            PressAddButton();
        } else if (!isPlus && backButton.value) {
            ++repeats;
            PressBackButton();
        }
    }
}

void TenkeStatusSet::Update() { Step(); }

}  // namespace game
