/*
 * Works out the free status points from the save and lets the player stage them on rows before
 * they are written. Staged points live in the rows' addPoint, and nokoriPoint is what remains
 * after them. A change to a row must be followed by NokoriPointUpdate, which recomputes the
 * remainder and then lets the rows set their buttons from it. Deciding writes the staged points
 * into the save, while cancelling drops them.
 */
#include "progression/status/FuriwakePanel.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "core/ui/BairituButton.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "progression/drill/Workshop.h"
#include "progression/status/FuriwakeStatusSet.h"

namespace game {

// The sum runs in 64 bits and is clamped at the end, so large inputs can't wrap. The 8 cancels the
// starting value 1 of the eight statuses: at level 1 with nothing else, 0 + 0 + 0 + 0 - 8 + 8 = 0.
// At level 10 with artifact 2, 5 species, 1 rare item and a value sum of 8 it gives 2 + 27 + 5 +
// 10 - 8 + 8 = 44.
int FuriwakePanel::FreePoints(int artifact5, int level, int fishSpecies, int rareItem6, int64_t valueSum) {
    const int64_t free = int64_t{artifact5} + int64_t{LEVEL_FURIWAKE_AMOUNT} * (int64_t{level} - 1) + fishSpecies +
                         int64_t{10} * rareItem6 - valueSum + 8;
    return static_cast<int>(std::clamp<int64_t>(free, 0, INT32_MAX));
}

int FuriwakePanel::GetNokoriPoint() {
    SaveSlot* s = workshop::Slot();
    if (!s) return 0;
    const auto& v = s->heroData.kisoStatusList;
    const int64_t sum = std::accumulate(v.begin(), v.end(), int64_t{0});
    const int level = Hero::Instance() ? Hero::Instance()->level : 1;
    return FreePoints(s->GetKokuinLevel(5), level, s->GetFishSyuruiAmount(), s->GetRareItemData(6).haveAmount, sum);
}

int FuriwakePanel::GetUsingPoint() const {
    int64_t sum = 0;
    for (const auto& r : furiwakeStatusSetList) {
        if (const FuriwakeStatusSet* row = r.Get()) sum += row->addPoint;
    }
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

int FuriwakePanel::Step() const {
    const BairituButton* b = bairituButton.Get();
    return b ? static_cast<int>(std::clamp<int64_t>(b->bairitu, 1, INT32_MAX)) : 1;
}

void FuriwakePanel::PanelInit() {
    Panel::PanelInit();
    if (engine::Image* img = charaImage.Get()) {
        if (Hero::Instance()) {
            if (HeroImageChanger* h = Hero::Instance()->heroImageChanger.Get()) img->sprite = h->GetCurrentHeroImage();
        }
    }
    UpdateSuterise();
    if (BairituButton* b = bairituButton.Get()) b->BairituInit();
    for (size_t i = 0; i < furiwakeStatusSetList.size(); ++i) {
        if (FuriwakeStatusSet* row = furiwakeStatusSetList[i].Get()) row->ContentInit(static_cast<int>(i));
    }
    // Comes after the rows' ContentInit, which zeroes addPoint; earlier, points left staged from
    // the last opening would still be subtracted.
    NokoriPointUpdate();
    Show();
}

void FuriwakePanel::NokoriPointUpdate() {
    nokoriPoint = std::max(0, GetNokoriPoint() - GetUsingPoint());
    enablefuriwakePointText.Set(std::to_string(nokoriPoint));
    for (auto& r : furiwakeStatusSetList) {
        if (FuriwakeStatusSet* row = r.Get()) row->ButtonCheck();
    }
}

void FuriwakePanel::DecideButton() {
    for (auto& r : furiwakeStatusSetList) {
        if (FuriwakeStatusSet* row = r.Get()) row->FuriwakeDecide();
    }
    // The remainder doesn't move on a commit: with 10 free and 4 staged it was 10 - 4 = 6, and now
    // the saved sum is 4 higher and nothing is staged, so 6 - 0 = 6.
    NokoriPointUpdate();
    workshop::Se(4);
    FrameHooks::Call(FrameHooks::updateStatusPanel);
}

void FuriwakePanel::FuriwakeCansel() {
    for (auto& r : furiwakeStatusSetList) {
        if (FuriwakeStatusSet* row = r.Get()) row->FuriwakeReset();
    }
    NokoriPointUpdate();
    workshop::Se(1);
}

// Only while a reset item is held: a stale press must not take the count below 0.
void FuriwakePanel::PressSuterise() {
    SaveSlot* s = workshop::Slot();
    if (!s || s->GetItemData(POINT_RESET_ITEM).haveAmount <= 0) {
        UpdateSuterise();
        return;
    }
    s->heroData.ResetKisoStatus();
    workshop::RecomputeHero();
    FrameHooks::Call(FrameHooks::updateStatusPanel);
    s->GetItemData(POINT_RESET_ITEM).DecAmount();
    // Runs after the values were reset, so the rows reread them and the remainder counts the
    // returned points.
    FuriwakeCansel();
    UpdateSuterise();
    workshop::SaveNow();
}

void FuriwakePanel::UpdateSuterise() {
    SaveSlot* s = workshop::Slot();
    const int held = s ? s->GetItemData(POINT_RESET_ITEM).haveAmount : 0;
    if (engine::GameObject* b = suteriseButton.Get()) b->SetActive(held > 0);
    suteriseAmountText.Set(Concat({"x", std::to_string(held)}));
}

void FuriwakePanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

bool FuriwakePanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
