#pragma once
// Builds the item list with its row template ("ItemContent"), the confirmation, the
// rare-item list ("RareItemContent") and the golden box's shake panel on the hub
// (portrait 1080 x 1920), sets the hub's fields, puts the reveal runner on the hub's
// object and the item button on the hub's menu bar. Every control carries a unique
// object name for scenario scripts.
namespace game {

class CommonCanvas;

class ItemBuilder {
public:
    // Under the hub's panel parent. Nothing without a hub.
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
};

}  // namespace game
