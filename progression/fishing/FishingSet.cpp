/*
 * Runs each cast as a small state machine whose state is which float is active: uki while waiting,
 * hitUki while the catch can be landed, neither when idle. FishingStart settles at the cast what
 * will bite and when, Update counts the time and moves on to FishingHit or FishingStop, and
 * PressHitButton reads the floats to choose between casting, giving up and FishGet. FishGet
 * credits the catch at once, then leaves the experience, the record and the release of isWait to
 * the FishGot routine.
 */
#include "progression/fishing/FishingSet.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/masterdata/FishTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/util/DropSozaiManager.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"
#include "field/effects/DropSozai.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "progression/fishing/FishingPanel.h"
#include "progression/fishing/FishingRules.h"

namespace game {

namespace {

// Half a frame at 60 fps: sums of frame times land a hair off 1.75 s.
constexpr float kEpsilon = 1e-4f;

// Null without a SaveModel, so callers test the result before using it.
SaveSlot* Slot() { return SaveModel::Instance() ? &SaveModel::Instance()->GetNowSaveSlot() : nullptr; }

// Without a hero or its status manager the power counts as 0, so a spot with a minFishPower above
// 0 gives no bite.
int FishingPower() {
    Hero* h = Hero::Instance();
    HeroStatusManager* s = h ? h->heroStatusManager.Get() : nullptr;
    return s ? s->currentStatus[HeroStatusManager::Fishing] : 0;
}

float GoldRate() {
    Hero* h = Hero::Instance();
    HeroStatusManager* s = h ? h->heroStatusManager.Get() : nullptr;
    return s ? s->fishingGoldRate : 0.0f;
}

void ShowHeroText(const std::string& text) {
    FieldHooks& h = FieldHooks::Get();
    if (h.showHeroText) h.showHeroText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.Get()) o->SetActive(on);
}

bool IsShown(const engine::Ref<engine::GameObject>& g) {
    engine::GameObject* o = g.Get();
    return o && o->activeSelf();
}

// The hero's attention mark stands for the bite: it goes when the bite ends.
void HideAttention() {
    Hero* h = Hero::Instance();
    if (engine::GameObject* a = h ? h->attentionObject.Get() : nullptr) a->SetActive(false);
}

}  // namespace

FishingPanel* FishingSet::Panel() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->fishingPanel.Get() : nullptr;
}

bool FishingSet::ukiShown() const { return IsShown(uki); }
bool FishingSet::hitUkiShown() const { return IsShown(hitUki); }

// A list shorter than the clip numbers used here is allowed: the missing sound is skipped.
void FishingSet::PlayClip(size_t n) const {
    if (n >= fihingClipList.size()) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlayOtherSEClip(fihingClipList[n]);
}

void FishingSet::FishingInit(const FishingPointStatus& fps) {
    status = fps;
    if (SaveSlot* slot = Slot()) {
        auto [best, row] = slot->GetLargestFishWithIndex();
        // Without a best fish in the save the field keeps its value, 0 in a fresh set, so a first
        // fish of any size above 0 counts as a record.
        if (best) beforeMaxSize = static_cast<float>(best->maxSize);
    }
    FishingStart();
}

void FishingSet::FishingStart() {
    if (isWait) return;
    if (engine::GameObject* p = contentParent.Get()) {
        const float x = engine::Random::Range(0.0f, 1.0f);
        const float y = engine::Random::Range(0.0f, 1.0f);
        p->transform().SetLocalPosition({x, y, 0.0f});
    }
    PlayClip(0);
    timer = 0.0f;
    hittingTimer = 0.0f;
    const int power = FishingPower();
    auto showWaiting = [this] {
        SetShown(uki, true);
        SetShown(hitUki, false);
    };
    if (power < status.minFishPower) {
        // NO_BITE is 999 s, but Update restarts the timer whenever it passes HINT_SECONDS (10 s),
        // so it does not climb that far and the player gets hints instead of a bite.
        hitTime = NO_BITE;
        showWaiting();
        return;
    }
    // The longest wait, 6 s, lies below the 10 s of HINT_SECONDS, so a cast that can bite does so
    // before a hint is due.
    hitTime = engine::Random::Range(3.0f, 6.0f);
    const bool material = fishing::DrawMaterialBite();
    if (material && !status.sozaiList.empty()) {
        isFish = false;
        // The pick is used directly as an index, so the upper bound has to be exclusive.
        const int pick = engine::Random::Range(0, static_cast<int>(status.sozaiList.size()));
        getSozaiNum = status.sozaiList[static_cast<size_t>(pick)];
        attentionSize = 1.0f;
        showWaiting();
        return;
    }
    if (material) {
        // A spot without materials: the cast brings a fish instead of indexing nothing.
        spdlog::warn("fishing spot at ({}, {}) lists no material; the cast brings a fish", status.fishingPosition.x,
                     status.fishingPosition.y);
    }
    std::vector<fishing::Candidate> candidates;
    for (int n : status.fishList) {
        const FishSozaiData* row = fishing::FishRow(n);
        // The limit is inclusive: with power 20 a released fish needing 20 can bite, one needing
        // 21 cannot.
        if (row && row->Release != 0 && row->NeedPower <= power) candidates.push_back({n, row->NeedPower});
    }
    // An empty fishList, or one with nothing released within reach, ends like too little power;
    // NO_BITE replaces the hit time drawn above.
    if (candidates.empty()) {
        hitTime = NO_BITE;
        showWaiting();
        return;
    }
    isFish = true;
    const int fish = fishing::GetRandomFishByWeight(fishing::CalculateWeightedProbabilities(candidates, power), engine::Random::value());
    const FishSozaiData* row = fishing::FishRow(fish);
    // Two numberings meet here: fishList and FishRow use the table number, while the save record
    // and the drop use SaveNumber.
    getSozaiNum = row ? row->SaveNumber : fish;
    const float factor = engine::Random::Range(0.7f, 1.3f);
    const int size = fishing::FishSizeHundredths(factor, row ? row->Size : 0, power);
    // The size is kept on the panel and not in this set. FishGet reads it back from there, so
    // whatever changes currentFishSize between cast and catch changes the catch.
    if (FishingPanel* p = Panel()) p->currentFishSize = size;
    if (SaveSlot* slot = Slot()) {
        const FishSaveData& rec = slot->GetFishSaveData(getSozaiNum);
        // The record is read before this fish is added to it, so the new size is weighed against
        // the old maximum.
        attentionSize = fishing::Attention(rec.isFirstGot, rec.maxSize, size);
    }
    showWaiting();
}

void FishingSet::Update() {
    // hitTime stays 0 until a cast sets it, which keeps the timers still before the first one.
    if (hitTime == 0.0f) return;
    const float dt = engine::Time::deltaTime();
    if (IsShown(uki)) {
        timer += dt;
        // Tested before the hint, so a long frame that passes both limits still brings the bite.
        if (timer > hitTime) {
            timer = 0.0f;
            FishingHit();
        } else if (timer > HINT_SECONDS) {
            timer = 0.0f;
            const int n = engine::Random::Range(0, 3);
            ShowHeroText(LocalizationManager::CautionText("釣り力不足" + std::to_string(n)));
        }
    }
    // Runs in the frame of the bite too, since FishingHit has just shown hitUki; that frame's time
    // already counts against the window.
    if (IsShown(hitUki)) {
        hittingTimer += dt;
        // At a steady 60 fps, 105 frames add up to about 1.75 s. The margin keeps rounding from
        // ending the bite there, and the 106th frame, at about 1.767 s, ends it.
        if (hittingTimer > BITE_SECONDS + kEpsilon) {
            hittingTimer = 0.0f;
            FishingStop();
        }
    }
}

void FishingSet::FishingHit() {
    SetShown(uki, false);
    SetShown(hitUki, true);
    if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(8);
    if (Hero* h = Hero::Instance()) h->ShowAttention(attentionSize);
    // Only a bite with attentionSize above 3 shakes the camera. The tween is kept in t so that
    // landing the catch or closing the screen can cut it short.
    if (attentionSize > 3.0f) {
        if (engine::Camera* cam = engine::Camera::main()) {
            t = engine::Tweens::ShakeCamera(cam, 1.4f, {0.1f, 0.1f, 0.0f}, 50, 90.0f, false);
        }
    }
}

// Reached by a missed bite and by a press while still waiting. Nothing is credited, and with both
// floats hidden the next press casts again.
void FishingSet::FishingStop() {
    HideAttention();
    SetShown(uki, false);
    SetShown(hitUki, false);
    PlayClip(2);
}

void FishingSet::PressHitButton() {
    // Set from the catch until FishGot has finished, so presses in between neither cast nor catch
    // twice.
    if (isWait) return;
    const bool waiting = IsShown(uki);
    const bool biting = IsShown(hitUki);
    if (!waiting && !biting) {
        FishingStart();
    } else if (waiting) {
        FishingStop();
    } else {
        if (t) t->Kill();
        t.reset();
        FishGet();
    }
}

void FishingSet::FishGet() {
    isWait = true;
    HideAttention();
    // The drop appears at the bite float, with the set's own position as the fallback when that
    // float is missing.
    engine::Vector3 at = transform().position();
    if (engine::GameObject* b = hitUki.Get()) at = b->transform().position();
    SetShown(uki, false);
    SetShown(hitUki, false);
    SetShown(getEffect, true);
    ++nowFishingCount;
    SaveSlot* slot = Slot();
    if (slot) slot->totalFishingCount += 1;
    FishingPanel* panel = Panel();
    DropSozaiManager* drops = engine::World::Get().FindObjectOfType<DropSozaiManager>();
    // Stays 0 for a material, which FishGot relies on when it compares with the record.
    int gotSize = 0;
    if (isFish) {
        gotSize = panel ? panel->currentFishSize : 0;
        if (panel) panel->gotSize = gotSize;
        if (drops) drops->CreateDropSozai({at.x, at.y}, DropSozai::Fish, getSozaiNum, 1);
        if (slot) {
            slot->GetFishSaveData(getSozaiNum).AddAmount(gotSize);
            slot->AddGold(fishing::FishGold(gotSize, GoldRate()));
        }
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            // Comes after AddGold so that the header is refreshed with the new amount.
            if (HeaderPanel* h = hub->headerPanel.Get()) h->HeaderUpdate();
        }
    } else {
        if (panel) {
            panel->currentFishSize = 0;
            panel->gotSize = 0;
        }
        if (drops) drops->CreateDropSozai({at.x, at.y}, DropSozai::Sozai, getSozaiNum, 1);
    }
    PlayClip(1);
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        // The values go in as copies because the set may be destroyed during the waits, and the
        // routine can then no longer read its fields.
        hub->StartRoutine(FishGot(engine::Ref<FishingSet>(this), isFish, gotSize, beforeMaxSize));
    }
}

engine::Routine FishingSet::FishGot(engine::Ref<FishingSet> self, bool isFish, int gotSize, float beforeMax) {
    co_await engine::WaitSeconds(0.5f);
    if (Hero* h = Hero::Instance()) h->AddHeroExp(isFish ? fishing::FishExp(gotSize) : 1);
    // The set keeps the record of this opening; once it is gone the record it held counts.
    FishingSet* set = self.Get();
    const float record = set ? set->beforeMaxSize : beforeMax;
    // A material arrives with size 0 and so does not beat even an empty record of 0. A fish has to
    // be strictly larger: equalling the record is not announced.
    if (static_cast<float>(gotSize) > record) {
        ShowHeroText(LocalizationManager::CautionText("やった"));
        if (set) set->beforeMaxSize = static_cast<float>(gotSize);
        if (BackendMaster* b = BackendMaster::Instance()) b->SendFishData(nullptr);
    }
    if (FishingPanel* p = Panel(); p && set) p->UpdateText();
    co_await engine::WaitSeconds(1.0f);
    // The reference is resolved again after the wait, since the pointer taken before it may no
    // longer be valid.
    if (FishingSet* s = self.Get()) {
        s->isWait = false;
        SetShown(s->getEffect, false);
    }
}

void FishingSet::SelfClose() {
    if (t) t->Kill();
    t.reset();
    engine::GameObject::Destroy(gameObject());
}

void FishingSet::OnDestroy() {
    // The mark belongs to the hero, who outlives this set; without this, closing during a bite
    // would leave it showing.
    if (hitUkiShown()) HideAttention();
    if (t) t->Kill();
    t.reset();
}

}  // namespace game
