/*
 * Defines the static hooks through which the screen frame reaches input, the save, the hero and
 * the field, with built-in functions for seven of them. ResetForTests empties them all;
 * RestoreDefaults does the same and then refills those seven. Slot() and Common() fall back to the
 * save model when their hook is empty; other hooks have to be tested for being set before a direct
 * call.
 */
#include "core/ui/FrameHooks.h"

#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "engine/input/Input.h"
#include "engine/runtime/World.h"

namespace game {

namespace {

// The built-in answers: the engine's input, the save model, the hub's own save and the
// world's scene loading, the device clock.
bool DefaultBackKeyDown() { return engine::Input::GetBackKeyDown(); }
void DefaultSetMultiTouch(bool on) { engine::Input::SetMultiTouchEnabled(on); }
// The pointer is borrowed from the save model and is null without one, so callers test it before
// use.
SaveSlot* DefaultNowSaveSlot() { return SaveModel::Instance() ? &SaveModel::Instance()->GetNowSaveSlot() : nullptr; }
CommonSaveData* DefaultCommonSaveData() { return SaveModel::Instance() ? &SaveModel::Instance()->commonSaveData : nullptr; }
// The callback is reached with or without a hub: a hub receives it along with the save request,
// while without one nothing is written and done runs at once, so the caller's next step still
// happens. An empty done is skipped because calling an empty std::function throws.
void DefaultSaveStoneData(std::function<void()> done) {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        hub->SaveWithStoneDataSaver(std::move(done));
    } else if (done) {
        done();
    }
}
void DefaultLoadScene(const std::string& name) { engine::World::Get().LoadScene(name); }
std::tm DefaultLocalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm out{};
    // Fills the local struct; plain localtime would return a static buffer shared between callers.
    localtime_r(&t, &out);
    return out;
}

}  // namespace

// The defaults look up their singletons when called, not here, so building these objects at
// program start needs no save model or hub to exist yet.
engine::Seam<bool()> FrameHooks::backKeyDown{"FrameHooks.backKeyDown", DefaultBackKeyDown};
engine::Seam<void(bool)> FrameHooks::setMultiTouch{"FrameHooks.setMultiTouch", DefaultSetMultiTouch};
engine::Seam<bool()> FrameHooks::tripUnderWay{"FrameHooks.tripUnderWay"};
engine::Seam<void()> FrameHooks::joystickPointUp{"FrameHooks.joystickPointUp"};
engine::Seam<void(bool)> FrameHooks::showJoystick{"FrameHooks.showJoystick"};
engine::Seam<SaveSlot*()> FrameHooks::nowSaveSlot{"FrameHooks.nowSaveSlot", DefaultNowSaveSlot};
engine::Seam<CommonSaveData*()> FrameHooks::commonSaveData{"FrameHooks.commonSaveData", DefaultCommonSaveData};
engine::Seam<void(std::function<void()>)> FrameHooks::saveStoneData{"FrameHooks.saveStoneData", DefaultSaveStoneData};
engine::Seam<void()> FrameHooks::quitApplication{"FrameHooks.quitApplication"};
engine::Seam<void()> FrameHooks::markFieldNotReady{"FrameHooks.markFieldNotReady"};
engine::Seam<void()> FrameHooks::heroImageFaceDown{"FrameHooks.heroImageFaceDown"};
engine::Seam<void(const std::string&)> FrameHooks::loadScene{"FrameHooks.loadScene", DefaultLoadScene};
engine::Seam<engine::GameObject*()> FrameHooks::titleParentObject{"FrameHooks.titleParentObject"};
engine::Seam<bool()> FrameHooks::heroHpIsMax{"FrameHooks.heroHpIsMax"};
engine::Seam<void(int)> FrameHooks::heroAddHp{"FrameHooks.heroAddHp"};
engine::Seam<void()> FrameHooks::calculateCurrentStatus{"FrameHooks.calculateCurrentStatus"};
engine::Seam<std::optional<int>()> FrameHooks::heldDrillUniqueId{"FrameHooks.heldDrillUniqueId"};
engine::Seam<void(bool)> FrameHooks::showHeroDurabilityBar{"FrameHooks.showHeroDurabilityBar"};
engine::Seam<void(float)> FrameHooks::setHeroDurability{"FrameHooks.setHeroDurability"};
engine::Seam<std::tm()> FrameHooks::localTime{"FrameHooks.localTime", DefaultLocalTime};
engine::Seam<void()> FrameHooks::updateStatusPanel{"FrameHooks.updateStatusPanel"};
engine::Seam<void()> FrameHooks::accePresetParentInit{"FrameHooks.accePresetParentInit"};
engine::Seam<void()> FrameHooks::bombHeaderContentInit{"FrameHooks.bombHeaderContentInit"};
engine::Seam<bool()> FrameHooks::fieldReady{"FrameHooks.fieldReady"};
engine::Seam<engine::Vector2Int()> FrameHooks::gridSize{"FrameHooks.gridSize"};
engine::Seam<int()> FrameHooks::groundHeight{"FrameHooks.groundHeight"};
engine::Seam<engine::Vector2()> FrameHooks::heroPosition{"FrameHooks.heroPosition"};

// An emptied hook still reaches the save model. To get no slot while a save model exists, install
// a hook that returns null.
SaveSlot* FrameHooks::Slot() { return nowSaveSlot ? nowSaveSlot() : DefaultNowSaveSlot(); }

CommonSaveData* FrameHooks::Common() { return commonSaveData ? commonSaveData() : DefaultCommonSaveData(); }

void FrameHooks::RestoreDefaults() {
    // Clearing first matters for hooks without a default, such as heroAddHp: otherwise they would
    // keep whatever was installed.
    ResetForTests();
    // These lines repeat the defaults given in the definitions above. A new hook with a default
    // needs its line here too, or it stays empty after a restore.
    backKeyDown = DefaultBackKeyDown;
    setMultiTouch = DefaultSetMultiTouch;
    nowSaveSlot = DefaultNowSaveSlot;
    commonSaveData = DefaultCommonSaveData;
    saveStoneData = DefaultSaveStoneData;
    loadScene = DefaultLoadScene;
    localTime = DefaultLocalTime;
}

// The hooks are listed by hand, so one added without a line here would carry its function over
// from one test to the next.
void FrameHooks::ResetForTests() {
    backKeyDown = nullptr;
    setMultiTouch = nullptr;
    tripUnderWay = nullptr;
    joystickPointUp = nullptr;
    showJoystick = nullptr;
    nowSaveSlot = nullptr;
    commonSaveData = nullptr;
    saveStoneData = nullptr;
    quitApplication = nullptr;
    markFieldNotReady = nullptr;
    heroImageFaceDown = nullptr;
    loadScene = nullptr;
    titleParentObject = nullptr;
    heroHpIsMax = nullptr;
    heroAddHp = nullptr;
    calculateCurrentStatus = nullptr;
    heldDrillUniqueId = nullptr;
    showHeroDurabilityBar = nullptr;
    setHeroDurability = nullptr;
    localTime = nullptr;
    updateStatusPanel = nullptr;
    accePresetParentInit = nullptr;
    bombHeaderContentInit = nullptr;
    fieldReady = nullptr;
    gridSize = nullptr;
    groundHeight = nullptr;
    heroPosition = nullptr;
}

}  // namespace game
