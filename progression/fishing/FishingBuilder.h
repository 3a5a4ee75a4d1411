#pragma once
// Builds fishing on the hub: the fishing screen (the counts, the name field, the spot's
// fish, the fishing button, the fish collection and close buttons), the fish collection
// (template "FishSozaiContent") and the species detail, and registers the fishing set's
// template (the floats, the catch effect and the three clips). Adds the fish collection
// button to the status menu. Every control carries a unique object name.
namespace game {

class CommonCanvas;

class FishingBuilder {
public:
    // After the status menu and the collection lists. Nothing without a hub.
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
    // The field's fishing screen for a spot of the current map, and the fish size the
    // fish drop announces.
    static void InstallHooks();
    static void UninstallHooks();
};

}  // namespace game
