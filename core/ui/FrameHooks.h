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
#include "engine/runtime/Seam.h"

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
    static engine::Seam<bool()> backKeyDown;        // the back key went down this frame
    static engine::Seam<void(bool)> setMultiTouch;  // multi-touch input on or off
    // A trip is under way or its veil is still up: the back key is ignored meanwhile.
    static engine::Seam<bool()> tripUnderWay;
    // The hero's floating joystick.
    static engine::Seam<void()> joystickPointUp;   // release the stick
    static engine::Seam<void(bool)> showJoystick;  // show or hide its object
    // Save (default: the save model's slot in play and account data).
    static engine::Seam<SaveSlot*()> nowSaveSlot;  // the slot in play
    static engine::Seam<CommonSaveData*()> commonSaveData;
    // Saves around trips and quitting; done runs once the map file and the save document
    // are written. Default: the hub's StoneDataSaver, waiting for the map file writes.
    static engine::Seam<void(std::function<void()> done)> saveStoneData;
    static engine::Seam<void()> quitApplication;
    // Map change (the hub hides its map-name banner and removes the dropped things
    // itself).
    static engine::Seam<void()> markFieldNotReady;            // StoneManager.isStoneInited = false
    static engine::Seam<void()> heroImageFaceDown;            // heroImageChanger.SetState0()
    static engine::Seam<void(const std::string&)> loadScene;  // default: the world loads it
    // The title's canvas, used for the quit confirmation when there is no hub.
    static engine::Seam<engine::GameObject*()> titleParentObject;
    // Hero status (the heal button, the drill bar).
    static engine::Seam<bool()> heroHpIsMax;
    static engine::Seam<void(int)> heroAddHp;
    static engine::Seam<void()> calculateCurrentStatus;           // HeroStatusManager.CalculateCurrentStatus()
    static engine::Seam<std::optional<int>()> heldDrillUniqueId;  // none: no drill in hand
    static engine::Seam<void(bool)> showHeroDurabilityBar;
    static engine::Seam<void(float)> setHeroDurability;  // fraction 0 to 1
    // The device's local time (the header clock; default: the system clock).
    static engine::Seam<std::tm()> localTime;
    // Menus built later.
    static engine::Seam<void()> updateStatusPanel;      // StatusPanel.UpdateStatus()
    static engine::Seam<void()> accePresetParentInit;   // AccePresetParent.ParentInit()
    static engine::Seam<void()> bombHeaderContentInit;  // the header's bomb button
    // The field: whether it is ready, the grid size and surface rows, the hero's position.
    static engine::Seam<bool()> fieldReady;
    static engine::Seam<engine::Vector2Int()> gridSize;
    static engine::Seam<int()> groundHeight;
    static engine::Seam<engine::Vector2()> heroPosition;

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
