/*
 * Holds the points staged on one status and keeps them between 0 and the room left under the cap.
 * A press changes addPoint and calls the panel's NokoriPointUpdate, which comes back through
 * ButtonCheck to redraw the staged text and the buttons. Update repeats presses during a hold and
 * turns the colour of a capped value. The save changes only in FuriwakeDecide.
 */
#include "progression/status/FuriwakeStatusSet.h"

#include "engine/runtime/Math.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/drill/Workshop.h"
#include "progression/status/FuriwakePanel.h"

namespace game {

namespace {
using engine::math::SaturatingToInt;
}  // namespace

// nokori already excludes what is staged here, so at most that much is added on top of addPoint.
// With 5 staged, step 10, 3 left, cap 100 and 95 committed, add is 5 + 3 = 8 but room is 5, so the
// result is 5.
int FuriwakeStatusSet::AfterPlus(int addPoint, int step, int nokori, int cap, int committed) {
    const int64_t room = int64_t{cap} - committed;
    const int64_t add = int64_t{addPoint} + std::min<int64_t>(step, std::max(0, nokori));
    return SaturatingToInt(std::max<int64_t>(0, std::min(room, add)));
}

int FuriwakeStatusSet::AfterMinus(int addPoint, int step) { return SaturatingToInt(std::max<int64_t>(0, int64_t{addPoint} - step)); }

int FuriwakeStatusSet::Committed() const {
    SaveSlot* s = workshop::Slot();
    if (!s || statusNumber < 0 || statusNumber >= 8) return 0;
    return s->heroData.kisoStatusList[static_cast<size_t>(statusNumber)];
}

int FuriwakeStatusSet::Step() const {
    const FuriwakePanel* p = panel.Get();
    return p ? p->Step() : 1;
}

void FuriwakeStatusSet::SetColor(engine::Color c) {
    totalPointColor = c;
    if (engine::Text* t = totalPointLabel.Get()) t->color = c;
}

void FuriwakeStatusSet::ContentInit(int statusNum) {
    statusNumber = statusNum;
    addPoint = 0;
    const int v = Committed();
    totalPointText.Set(std::to_string(v));
    isMax = v >= ResourcesMaster::GetMaxFuriwake();
    SetColor(engine::Color::White());
}

void FuriwakeStatusSet::StopHold() {
    isPush = false;
    _duration = 0;
    _waitDuration = 0;
}

// Reads the panel's nokoriPoint, so that must be up to date first. Without a panel the remainder
// counts as 0 and plus stays disabled.
void FuriwakeStatusSet::ButtonCheck() {
    SetAddPointText(addPoint);
    const FuriwakePanel* p = panel.Get();
    const int nokori = p ? p->nokoriPoint : 0;
    plusEnabled_ = nokori > 0 && int64_t{addPoint} + Committed() < ResourcesMaster::GetMaxFuriwake();
    minusEnabled_ = addPoint > 0;
    if (engine::Button* b = addButton.Get()) b->SetInteractable(plusEnabled_);
    if (engine::Button* b = backButton.Get()) b->SetInteractable(minusEnabled_);
    // Ends a hold whose own direction has just been disabled, so it doesn't resume by itself when
    // the button is enabled again.
    if ((!plusEnabled_ && isPlus) || (!minusEnabled_ && !isPlus)) StopHold();
}

void FuriwakeStatusSet::FuriwakeDecide() {
    SaveSlot* s = workshop::Slot();
    if (s && statusNumber >= 0 && statusNumber < 8) {
        int& v = s->heroData.kisoStatusList[static_cast<size_t>(statusNumber)];
        v = SaturatingToInt(int64_t{v} + addPoint);
    }
    // Rereads the raised value and zeroes addPoint, so a second decide adds nothing.
    ContentInit(statusNumber);
}

void FuriwakeStatusSet::FuriwakeReset() {
    addPoint = 0;
    addPointText.Set("");
    const int v = Committed();
    totalPointText.Set(FormatN0(v));
    isMax = v >= ResourcesMaster::GetMaxFuriwake();
    SetColor(engine::Color::White());
}

void FuriwakeStatusSet::PressAddButton() {
    workshop::Se(3);
    FuriwakePanel* p = panel.Get();
    addPoint = AfterPlus(addPoint, Step(), p ? p->nokoriPoint : 0, ResourcesMaster::GetMaxFuriwake(), Committed());
    if (p) p->NokoriPointUpdate();
}

void FuriwakeStatusSet::PressBackButton() {
    workshop::Se(3);
    addPoint = AfterMinus(addPoint, Step());
    if (FuriwakePanel* p = panel.Get()) p->NokoriPointUpdate();
}

void FuriwakeStatusSet::PushNagaoshi(bool plus) {
    isPlus = plus;
    isPush = true;
}

void FuriwakeStatusSet::PullNagaoshi() { StopHold(); }

void FuriwakeStatusSet::SetAddPointText(int amount) { addPointText.Set(amount <= 0 ? std::string() : Concat({"+", std::to_string(amount)})); }

void FuriwakeStatusSet::Update() {
    if (isMax) {
        hue += engine::Time::deltaTime() * 0.2f;
        if (hue > 1.0f) hue -= 1.0f;
        SetColor(engine::Color::HSVToRGB(hue, 0.8f, 1.0f));
    }
    if (!isPush) return;
    ++_duration;
    ++_waitDuration;
    // Counted in Update calls: the first repeat comes on the 23rd call of a hold, then one on
    // every second call, because _duration restarts while _waitDuration keeps growing until
    // StopHold.
    if (_waitDuration > _waitHold && _duration > _threshold) {
        _duration = 0;
        if (isPlus && plusEnabled_) {
            PressAddButton();
        } else if (!isPlus && minusEnabled_) {
            PressBackButton();
        }
    }
}

}  // namespace game
