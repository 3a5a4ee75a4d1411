#pragma once
// Builds the status menu and its sub-panels on the hub (portrait 1080 x 1920): the menu
// with its equip slots, accessory boxes, preset buttons and boost markers; the status
// point allocation; the accessory list (template "AccessoryContent"); the artifact panel
// with its twenty rows. Adds the status button to the hub's menu bar and the preset bar
// switch to the header's preset buttons. Every control carries a unique object name for
// scenario scripts; the hub's fields are set.
namespace game {

class CommonCanvas;

class StatusBuilder {
public:
    // Under the hub's panel parent, beneath the workshop's panels (the drill details open
    // over the menu). Nothing without a hub.
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
    // The frame's hooks: every header refresh goes through StatusPanel.UpdateStatus, the
    // header's initialisation sets the preset bar; the workshop learns whether the menu
    // is open.
    static void InstallHooks();
    // The list colours of ResourcesMaster (rows in their default and selected looks).
    static void InstallColors();
};

}  // namespace game
