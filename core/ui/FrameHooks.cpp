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
SaveSlot* DefaultNowSaveSlot() { return SaveModel::Instance ? &SaveModel::Instance->GetNowSaveSlot() : nullptr; }
CommonSaveData* DefaultCommonSaveData() { return SaveModel::Instance ? &SaveModel::Instance->commonSaveData : nullptr; }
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
    localtime_r(&t, &out);
    return out;
}

}  // namespace

std::function<bool()> FrameHooks::backKeyDown = DefaultBackKeyDown;
std::function<void(bool)> FrameHooks::setMultiTouch = DefaultSetMultiTouch;
std::function<bool()> FrameHooks::tripUnderWay;
std::function<void()> FrameHooks::joystickPointUp;
std::function<void(bool)> FrameHooks::showJoystick;
std::function<SaveSlot*()> FrameHooks::nowSaveSlot = DefaultNowSaveSlot;
std::function<CommonSaveData*()> FrameHooks::commonSaveData = DefaultCommonSaveData;
std::function<void(std::function<void()>)> FrameHooks::saveStoneData = DefaultSaveStoneData;
std::function<void()> FrameHooks::quitApplication;
std::function<void()> FrameHooks::markFieldNotReady;
std::function<void()> FrameHooks::heroImageFaceDown;
std::function<void(const std::string&)> FrameHooks::loadScene = DefaultLoadScene;
std::function<engine::GameObject*()> FrameHooks::titleParentObject;
std::function<bool()> FrameHooks::heroHpIsMax;
std::function<void(int)> FrameHooks::heroAddHp;
std::function<void()> FrameHooks::calculateCurrentStatus;
std::function<std::optional<int>()> FrameHooks::heldDrillUniqueId;
std::function<void(bool)> FrameHooks::showHeroDurabilityBar;
std::function<void(float)> FrameHooks::setHeroDurability;
std::function<std::tm()> FrameHooks::localTime = DefaultLocalTime;
std::function<void()> FrameHooks::updateStatusPanel;
std::function<void()> FrameHooks::accePresetParentInit;
std::function<void()> FrameHooks::bombHeaderContentInit;
std::function<bool()> FrameHooks::fieldReady;
std::function<engine::Vector2Int()> FrameHooks::gridSize;
std::function<int()> FrameHooks::groundHeight;
std::function<engine::Vector2()> FrameHooks::heroPosition;

SaveSlot* FrameHooks::Slot() { return nowSaveSlot ? nowSaveSlot() : DefaultNowSaveSlot(); }

CommonSaveData* FrameHooks::Common() { return commonSaveData ? commonSaveData() : DefaultCommonSaveData(); }

void FrameHooks::RestoreDefaults() {
    ResetForTests();
    backKeyDown = DefaultBackKeyDown;
    setMultiTouch = DefaultSetMultiTouch;
    nowSaveSlot = DefaultNowSaveSlot;
    commonSaveData = DefaultCommonSaveData;
    saveStoneData = DefaultSaveStoneData;
    loadScene = DefaultLoadScene;
    localTime = DefaultLocalTime;
}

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
