#include "core/ui/FrameHooks.h"

#include "core/save/SaveModel.h"
#include "engine/input/Input.h"

namespace game {

std::function<bool()> FrameHooks::backKeyDown = [] { return engine::Input::GetBackKeyDown(); };
std::function<void(bool)> FrameHooks::setMultiTouch = [](bool on) { engine::Input::SetMultiTouchEnabled(on); };
std::function<void()> FrameHooks::joystickPointUp;
std::function<void(bool)> FrameHooks::showJoystick;
std::function<SaveSlot*()> FrameHooks::nowSaveSlot;
std::function<CommonSaveData*()> FrameHooks::commonSaveData;
std::function<void(std::function<void()>)> FrameHooks::saveStoneData;
std::function<void()> FrameHooks::quitApplication;
std::function<void()> FrameHooks::closeMapName;
std::function<void()> FrameHooks::destroyAllDrops;
std::function<void()> FrameHooks::markFieldNotReady;
std::function<void()> FrameHooks::heroImageFaceDown;
std::function<void(const std::string&)> FrameHooks::loadScene;
std::function<engine::GameObject*()> FrameHooks::titleParentObject;
std::function<bool()> FrameHooks::heroHpIsMax;
std::function<void(int)> FrameHooks::heroAddHp;
std::function<void()> FrameHooks::calculateCurrentStatus;
std::function<std::optional<int>()> FrameHooks::heldDrillUniqueId;
std::function<void(bool)> FrameHooks::showHeroDurabilityBar;
std::function<void(float)> FrameHooks::setHeroDurability;
std::function<const void*(int)> FrameHooks::drillSprite;
std::function<const void*()> FrameHooks::emptySlotSprite;
std::function<std::tm()> FrameHooks::localTime = [] {
    const std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
};
std::function<void()> FrameHooks::updateStatusPanel;
std::function<void()> FrameHooks::accePresetParentInit;
std::function<void()> FrameHooks::bombHeaderContentInit;
std::function<bool()> FrameHooks::fieldReady;
std::function<engine::Vector2Int()> FrameHooks::gridSize;
std::function<int()> FrameHooks::groundHeight;
std::function<engine::Vector2()> FrameHooks::heroPosition;

SaveSlot* FrameHooks::Slot() {
    if (nowSaveSlot) return nowSaveSlot();
    return SaveModel::Instance ? &SaveModel::Instance->GetNowSaveSlot() : nullptr;
}

CommonSaveData* FrameHooks::Common() {
    if (commonSaveData) return commonSaveData();
    return SaveModel::Instance ? &SaveModel::Instance->commonSaveData : nullptr;
}

void FrameHooks::ResetForTests() {
    backKeyDown = nullptr;
    setMultiTouch = nullptr;
    joystickPointUp = nullptr;
    showJoystick = nullptr;
    nowSaveSlot = nullptr;
    commonSaveData = nullptr;
    saveStoneData = nullptr;
    quitApplication = nullptr;
    closeMapName = nullptr;
    destroyAllDrops = nullptr;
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
    drillSprite = nullptr;
    emptySlotSprite = nullptr;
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
