/*
 * Ties the hero's managers together and keeps his level in step with the experience in the save
 * slot. HeroInit fills the manager references, then recalculates the level and starts the
 * managers. Experience comes in through AddHeroExp, which either redraws the bar or hands over to
 * CalcHeroLevel when the next threshold is reached. The movement stick is shared file state
 * outside the object: it is found on demand and forgotten on a scene change.
 */
#include "field/hero/Hero.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/World.h"
#include "engine/ui/Slider.h"
#include "field/hero/DoubleTapDetector.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroSeams.h"
#include "field/hero/HeroStatusManager.h"

namespace game {

namespace {

engine::Ref<FloatingJoystick> g_joystick;
bool g_joystickSearched = false;
int g_joystickListener = 0;
engine::World* g_listenerWorld = nullptr;

HeaderPanel* Header() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->headerPanel.Get() : nullptr;
}

// Every scene change forgets the stick (the next use finds the new scene's one) and
// ends the race latch of the hit points.
void EnsureJoystickListener(engine::World& w) {
    // One listener per world is enough. Awake clears g_listenerWorld first, so a new world gets
    // its own listener even if it sits at the old address.
    if (g_listenerWorld == &w && g_joystickListener) return;
    g_listenerWorld = &w;
    g_joystick.Reset();
    g_joystickSearched = false;
    g_joystickListener = w.AddSceneChangedListener([](const std::string&) {
        g_joystick.Reset();
        g_joystickSearched = false;
        // Entering a map starts any race afresh.
        if (Hero* h = Hero::Instance()) {
            if (HeroStatusManager* s = h->heroStatusManager.Get()) s->ResetRaceLatch();
        }
    });
}

}  // namespace

FloatingJoystick* Hero::Joystick() {
    if (FloatingJoystick* j = g_joystick.Get()) return j;
    engine::World* w = engine::World::TryGet();
    if (!w) return nullptr;
    EnsureJoystickListener(*w);
    // A search that found nothing is remembered until the next scene change, so callers can ask
    // often without a search through the world each time.
    if (g_joystickSearched) return nullptr;
    g_joystickSearched = true;
    g_joystick = w->FindObjectOfType<FloatingJoystick>(true);
    return g_joystick.Get();
}

SaveSlot* Hero::Slot() { return FrameHooks::Slot(); }

void Hero::Awake() {
    if (!ClaimInstance(this)) return;
    // The joystick of a scene that is gone must never be used: it is forgotten on every
    // scene change and looked up again.
    g_listenerWorld = nullptr;  // a new world: its own listener
    EnsureJoystickListener(engine::World::Get());
}

void Hero::Start() {
    if (!IsInstance(this)) return;
    Joystick();
}

void Hero::OnDestroy() {
    // An object that is not the registered hero must leave the shared stick alone when it goes.
    if (!IsInstance(this)) return;
    ReleaseInstance(this);
    g_joystick.Reset();
    g_joystickSearched = false;
}

// The references are fetched first because the steps below, and AddHeroExp later, reach the
// managers through them. A manager that is absent is skipped.
void Hero::HeroInit() {
    engine::GameObject* g = gameObject();
    heroStatusManager = g->GetComponent<HeroStatusManager>();
    heroMoveManager = g->GetComponent<HeroMoveManager>();
    heroImageChanger = g->GetComponent<HeroImageChanger>();
    heroAtkManager = g->GetComponent<HeroAtkManager>();
    heroDisplayText = g->GetComponent<HeroDisplayText>();
    tapDetector = g->GetComponent<DoubleTapDetector>();
    SetHeroDeadImage(false);
    CalcHeroLevel();
    if (HeroStatusManager* s = heroStatusManager.Get()) s->StatusInit();
    if (HeroMoveManager* m = heroMoveManager.Get()) m->Init();
    if (HeroAtkManager* a = heroAtkManager.Get()) a->Init();
    if (HeroImageChanger* c = heroImageChanger.Get()) {
        const int skin = Slot() ? Slot()->heroImageNum : 0;
        c->SetCharacterImage("Hero/hero_" + std::to_string(skin));
    }
}

// Climbs from the current level until the next threshold lies above the saved total; it never
// lowers the level, which is LevelReset's part. From a fresh start with a total of 120: level 2
// needs 56 + 10 = 66 more, threshold 116, still reached; level 3 needs 74 + 15 = 89 more,
// threshold 205, so the hero stops at level 3.
void Hero::CalcHeroLevel() {
    SaveSlot* slot = Slot();
    if (!slot) return;
    if (slot->totalExp > ResourcesMaster::MAX_EXP) slot->totalExp = ResourcesMaster::MAX_EXP;
    const int64_t e = slot->totalExp;
    // Zero is the field's initial value and means that the curve has not been started yet.
    if (nextTotalExp == 0) {
        level = 1;
        nextExp = 50;
        nextTotalExp = 50;
    }
    // A negative threshold marks the maximum level, where there is nothing left to climb.
    if (nextTotalExp >= 0 && e >= nextTotalExp) {
        while (level < ResourcesMaster::MAX_HERO_LEVEL) {
            level += 1;
            // The curve is defined by this single-precision product.
            const float product = static_cast<float>(nextExp) * EXP_RATE;
            // The product is truncated before five times the new level is added, so 56.5 counts as
            // 56. Rounding it otherwise would shift the later thresholds, as each step builds on
            // the one before. The additions saturate instead of overflowing.
            nextExp = engine::math::SaturatingAdd(engine::math::TruncToInt<int64_t>(product), 5LL * level);
            nextTotalExp = engine::math::SaturatingAdd(nextTotalExp, nextExp);
            if (nextTotalExp > e) break;
        }
    }
    // CheckExpText hides the bar on exactly this value, and GetNextLevelExpText shows dashes for
    // it.
    if (level >= ResourcesMaster::MAX_HERO_LEVEL) nextTotalExp = -1;
    CheckExpText();
    CalcExpBar();
}

// The status rate scales the gain, and the fraction is dropped: 15 points at a rate of 1.5 add 22.
// At the maximum level nothing is added to the save.
void Hero::AddHeroExp(int64_t addExp) {
    if (addExp == 0 || level >= ResourcesMaster::MAX_HERO_LEVEL) return;
    SaveSlot* slot = Slot();
    if (!slot) return;
    float rate = 1.0f;
    if (HeroStatusManager* s = heroStatusManager.Get()) rate = s->expRate;
    const float gained = rate * static_cast<float>(addExp);
    slot->totalExp = engine::math::SaturatingAdd(slot->totalExp, engine::math::TruncToInt<int64_t>(gained));
    if (slot->totalExp < nextTotalExp) {
        CalcExpBar();
        return;
    }
    // Called before the recalculation, so the effect starts while level still holds the old value,
    // and once even if the gain covers several levels.
    HeroSeams::Call(HeroSeams::levelUpEffect);
    CalcHeroLevel();
}

// The saved total is left as it is, so a later CalcHeroLevel climbs again from level 1 with
// whatever the slot holds.
void Hero::LevelReset() {
    level = 1;
    nextExp = 50;
    nextTotalExp = 50;
    CheckExpText();
    CalcExpBar();
}

void Hero::CheckExpText() {
    expBarShown_ = nextTotalExp != -1;
    if (HeaderPanel* h = Header()) {
        if (engine::Slider* s = h->expSlider.Get()) s->gameObject()->SetActive(expBarShown_);
    }
}

void Hero::CalcExpBar() {
    SaveSlot* slot = Slot();
    const int64_t total = slot ? slot->totalExp : 0;
    // nextExp is the width of the current level and the difference is what is still missing. At
    // level 2, with a width of 66, a threshold of 116 and a total of 83, 33 are missing and the
    // bar stands at 0.5. A zero width gives 0 instead of a division by zero.
    expBarValue_ = nextExp != 0 ? 1.0f - static_cast<float>(nextTotalExp - total) / static_cast<float>(nextExp) : 0.0f;
    levelText_ = "Lv." + std::to_string(level);
    if (HeaderPanel* h = Header()) {
        if (engine::Slider* s = h->expSlider.Get()) s->SetValueWithoutNotify(expBarValue_);
        h->heroLevelText.Set(levelText_);
    }
}

std::string Hero::GetNextLevelExpText() const {
    if (nextTotalExp < 0) return "次のレベルまで ---";
    SaveSlot* slot = Slot();
    const int64_t total = slot ? slot->totalExp : 0;
    // The total can pass the threshold before CalcHeroLevel has run; the text then shows 0, not a
    // negative number.
    return "次のレベルまで " + FormatN0(std::max<int64_t>(0, nextTotalExp - total)) + "exp";
}

// Level 1 shows index 0. Level 0, or a level beyond the list, matches no index and hides them all.
void Hero::SetOnly(std::vector<engine::Ref<engine::GameObject>>& list, int lv) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (engine::GameObject* g = list[i].Get()) g->SetActive(static_cast<int>(i) == lv - 1);
    }
}

void Hero::SetReise(int lv) { SetOnly(seireList, lv); }
void Hero::SetSyuriken(int lv) { SetOnly(syurikenList, lv); }

// Swaps the pictures only; isDead is not touched here.
void Hero::SetHeroDeadImage(bool dead) {
    if (engine::GameObject* g = imageParent.Get()) g->SetActive(!dead);
    if (engine::SpriteRenderer* d = deadImage.Get()) d->gameObject()->SetActive(dead);
}

engine::Vector2Int Hero::GetPosition() const {
    engine::Vector3 p = gameObject()->transform().position();
    // An x of 2.5 gives cell 2 and 3.5 gives cell 4.
    return {engine::math::RoundHalfEven(p.x), engine::math::RoundHalfEven(p.y)};
}

void Hero::ShowAttention(float size) {
    if (engine::GameObject* a = attentionObject.Get()) {
        a->transform().SetLocalScale({size, size, 0.0f});
        a->SetActive(true);
    }
}

}  // namespace game
