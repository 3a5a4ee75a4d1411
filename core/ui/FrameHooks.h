#pragma once
// What the screen frame needs from systems built elsewhere (input, the save, the hero,
// the field, the status menu). Each is a replaceable function that the owning module
// installs when it starts; tests install their own. An unset hook does nothing and
// answers a neutral value.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class SaveSlot;
class CommonSaveData;

struct FrameHooks {
    // Hooks with a built-in answer start with it (named "Default"); RestoreDefaults()
    // puts those back and clears the rest.
    // Input (default: the engine's input).
    static std::function<bool()> backKeyDown;             // the back key went down this frame
    static std::function<void(bool)> setMultiTouch;       // multi-touch input on or off
    // A trip is under way or its veil is still up: the back key is ignored meanwhile.
    static std::function<bool()> tripUnderWay;
    // The hero's floating joystick.
    static std::function<void()> joystickPointUp;         // release the stick
    static std::function<void(bool)> showJoystick;        // show or hide its object
    // Save (default: the save model's slot in play and account data).
    static std::function<SaveSlot*()> nowSaveSlot;        // the slot in play
    static std::function<CommonSaveData*()> commonSaveData;
    // Saves around trips and quitting; done runs once the map file and the save document
    // are written. Default: the hub's StoneDataSaver, waiting for the map file writes.
    static std::function<void(std::function<void()> done)> saveStoneData;
    static std::function<void()> quitApplication;
    // Map change (the hub hides its map-name banner and removes the dropped things
    // itself).
    static std::function<void()> markFieldNotReady;       // StoneManager.isStoneInited = false
    static std::function<void()> heroImageFaceDown;       // heroImageChanger.SetState0()
    static std::function<void(const std::string&)> loadScene;  // default: the world loads it
    // The title's canvas, used for the quit confirmation when there is no hub.
    static std::function<engine::GameObject*()> titleParentObject;
    // Hero status (the heal button, the drill bar).
    static std::function<bool()> heroHpIsMax;
    static std::function<void(int)> heroAddHp;
    static std::function<void()> calculateCurrentStatus;   // HeroStatusManager.CalculateCurrentStatus()
    static std::function<std::optional<int>()> heldDrillUniqueId;  // none: no drill in hand
    static std::function<void(bool)> showHeroDurabilityBar;
    static std::function<void(float)> setHeroDurability;   // fraction 0 to 1
    // The device's local time (the header clock; default: the system clock).
    static std::function<std::tm()> localTime;
    // Menus built later.
    static std::function<void()> updateStatusPanel;        // StatusPanel.UpdateStatus()
    static std::function<void()> accePresetParentInit;     // AccePresetParent.ParentInit()
    static std::function<void()> bombHeaderContentInit;    // the header's bomb button
    // The field: whether it is ready, the grid size and surface rows, the hero's position.
    static std::function<bool()> fieldReady;
    static std::function<engine::Vector2Int()> gridSize;
    static std::function<int()> groundHeight;
    static std::function<engine::Vector2()> heroPosition;

    // Wrappers applying the unset rule.
    // The hooks when set, else the save model's slot in play and account data (none
    // without a save model).
    static SaveSlot* Slot();
    static CommonSaveData* Common();
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }

    // Every hook unset (the input hooks too).
    static void ResetForTests();
    // The built-in answers back, every other hook unset.
    static void RestoreDefaults();
};

}  // namespace game
