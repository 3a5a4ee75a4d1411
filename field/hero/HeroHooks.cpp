/*
 * Fills the callback slots of the load, start-up, frame, field, drill, save and map modules with
 * functions that capture nothing, and takes them out again. The hero, stick or camera is looked up
 * when a hook is called, not when it is installed, so the hooks may go in before the hero exists
 * and keep working if he is replaced. Without a hero the commands do nothing and the queries
 * return a neutral value. Install and Uninstall mirror each other: a hook added to one needs its
 * counterpart in the other.
 */
#include "field/hero/HeroHooks.h"

#include <optional>

#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/HeroStatusValues.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveModel.h"
#include "core/startup/StartupHooks.h"
#include "core/ui/FrameHooks.h"
#include "engine/render/Camera.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroBar.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/map/StartPointParent.h"
#include "field/stones/FieldHooks.h"

namespace game {

namespace {

// Null both when there is no hero and when his manager reference is empty, so the hooks below need
// only one test. Look it up again for each call instead of keeping the pointer.
HeroStatusManager* Status() {
    Hero* h = Hero::Instance();
    return h ? h->heroStatusManager.Get() : nullptr;
}
void ReleaseJoystick() {
    if (FloatingJoystick* j = Hero::Joystick()) j->PointUp();
}
void CalculateCurrentStatus() {
    if (HeroStatusManager* s = Status()) s->CalculateCurrentStatus();
}

}  // namespace

// Plain assignments: a second call sets the same functions again, and whatever a slot held before
// is overwritten, not remembered.
void HeroHooks::Install() {
    // Master-data load sequence.
    ResourcesMaster::hooks.heroInit = [] {
        if (Hero* h = Hero::Instance()) h->HeroInit();
    };
    ResourcesMaster::hooks.releaseJoystick = ReleaseJoystick;

    // Start-up flow (death left open, recovery).
    StartupHooks::heroLevelReset = [] {
        if (Hero* h = Hero::Instance()) h->LevelReset();
    };
    StartupHooks::calculateCurrentStatus = CalculateCurrentStatus;

    // Screen frame.
    FrameHooks::joystickPointUp = ReleaseJoystick;
    FrameHooks::showJoystick = [](bool on) {
        if (FloatingJoystick* j = Hero::Joystick()) j->gameObject()->SetActive(on);
    };
    // False also when there is no hero, so false alone does not mean that hit points are missing.
    FrameHooks::heroHpIsMax = [] {
        HeroStatusManager* s = Status();
        return s && s->isHpMAX();
    };
    FrameHooks::heroAddHp = [](int amount) {
        if (HeroStatusManager* s = Status()) s->AddHp(amount);
    };
    FrameHooks::calculateCurrentStatus = CalculateCurrentStatus;
    // Empty for no hero, no status manager or no current drill; every int, 0 included, is left
    // free to be a real id.
    FrameHooks::heldDrillUniqueId = []() -> std::optional<int> {
        HeroStatusManager* s = Status();
        DrillSaveData* d = s ? s->GetCurrentDrill() : nullptr;
        if (!d) return std::nullopt;
        return d->uniqueId;
    };
    FrameHooks::showHeroDurabilityBar = [](bool on) {
        if (Hero* h = Hero::Instance()) {
            if (HeroBar* b = h->duraSlider.Get()) b->SetShown(on);
        }
    };
    FrameHooks::setHeroDurability = [](float f) {
        if (Hero* h = Hero::Instance()) {
            if (HeroBar* b = h->duraSlider.Get()) b->SetValue(f);
        }
    };
    FrameHooks::heroImageFaceDown = [] {
        if (Hero* h = Hero::Instance()) {
            if (HeroImageChanger* c = h->heroImageChanger.Get()) c->SetState0();
        }
    };
    // Without a hero this gives a default vector, which a caller cannot tell from a real position.
    // The field's hook of the same name returns an empty optional instead.
    FrameHooks::heroPosition = []() -> engine::Vector2 {
        if (Hero* h = Hero::Instance()) return h->gameObject()->transform().position().xy();
        return {};
    };

    // Field.
    FieldHooks& fh = FieldHooks::Get();
    fh.heroPosition = []() -> std::optional<engine::Vector3> {
        if (Hero* h = Hero::Instance()) return h->gameObject()->transform().position();
        return std::nullopt;
    };
    // Goes through the move manager because the walking target has to move along with the hero. If
    // only the transform were set, the next FixedUpdate would walk him back towards the old
    // target.
    fh.setHeroPos = [](float x, float y) {
        if (Hero* h = Hero::Instance()) {
            if (HeroMoveManager* m = h->heroMoveManager.Get()) m->SetHeroPos(x, y);
        }
    };
    fh.drillLightAmount = [] {
        HeroStatusManager* s = Status();
        DrillSaveData* d = s ? s->GetCurrentDrill() : nullptr;
        return d ? d->lightAmount : 0;
    };
    fh.calculateCurrentStatus = CalculateCurrentStatus;

    // The drill and accessory rules: computing a drill shows its spirits and shurikens on
    // the hero and sets the camera's view size; the accessory effects write the status
    // manager's record (the slot they read is the wiring's EffectSeams::slot).
    DrillSaveData::hooks.setReise = [](int level) {
        if (Hero* h = Hero::Instance()) h->SetReise(level);
    };
    DrillSaveData::hooks.setSyuriken = [](int level) {
        if (Hero* h = Hero::Instance()) h->SetSyuriken(level);
    };
    // Needs no hero, only a main camera; without one the size is dropped and not applied later.
    DrillSaveData::hooks.setCameraViewSize = [](float size) {
        if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = size;
    };
    // Hands out the address of the status manager's own record, so effects write into it directly.
    // The pointer is good only while that manager lives.
    EffectSeams::heroStatus = []() -> HeroStatusValues* {
        HeroStatusManager* s = Status();
        return s ? &s->accessoryValues() : nullptr;
    };

    // Save: the hero's hit points go into the slot with every save.
    SaveModel::heroHpProvider = []() -> std::optional<int> {
        // A hero at 0 hit points still yields a value; the empty result means only that there is
        // no status manager to ask.
        if (HeroStatusManager* s = Status()) return s->GetCurrentHp();
        return std::nullopt;
    };

    // The entry point a scene puts the hero on.
    StartPointParent::getMapStartNumber = [] { return Hero::Instance() ? Hero::Instance()->mapStartNumber : 0; };
    // Without a hero the number is lost, and the getter above answers 0.
    StartPointParent::setMapStartNumber = [](int n) {
        if (Hero* h = Hero::Instance()) h->mapStartNumber = n;
    };
}

void HeroHooks::Uninstall() {
    ResourcesMaster::hooks.heroInit = nullptr;
    ResourcesMaster::hooks.releaseJoystick = nullptr;
    StartupHooks::heroLevelReset = nullptr;
    StartupHooks::calculateCurrentStatus = nullptr;
    FrameHooks::joystickPointUp = nullptr;
    FrameHooks::showJoystick = nullptr;
    FrameHooks::heroHpIsMax = nullptr;
    FrameHooks::heroAddHp = nullptr;
    FrameHooks::calculateCurrentStatus = nullptr;
    FrameHooks::heldDrillUniqueId = nullptr;
    FrameHooks::showHeroDurabilityBar = nullptr;
    FrameHooks::setHeroDurability = nullptr;
    FrameHooks::heroImageFaceDown = nullptr;
    FrameHooks::heroPosition = nullptr;
    FieldHooks& fh = FieldHooks::Get();
    // The field's default hooks can only be had here by resetting the live struct, which also
    // wipes hooks set by others. So the struct is copied first, the defaults are read after the
    // reset, and the copy is put back before this module's four entries are changed.
    FieldHooks saved = fh;
    FieldHooks::Reset();
    FieldHooks defaults = fh;
    fh = saved;
    // The two position hooks return to their defaults, while the next two become null.
    fh.heroPosition = defaults.heroPosition;
    fh.setHeroPos = defaults.setHeroPos;
    fh.drillLightAmount = nullptr;
    fh.calculateCurrentStatus = nullptr;
    SaveModel::heroHpProvider = nullptr;
    StartPointParent::getMapStartNumber = nullptr;
    StartPointParent::setMapStartNumber = nullptr;
    // Empties the whole struct, unlike the ResourcesMaster hooks above, of which only the two set
    // here are cleared.
    DrillSaveData::hooks = {};
    EffectSeams::heroStatus = nullptr;
}

}  // namespace game
