#pragma once
// Builds the shops on the hub (portrait 1080 x 1920): the shop hub, the crystal shop, the
// item, rare-item, material, gold and skin shops with their rows from the shops' scene
// data, and the material sale (row template "SozaiSellContent"). Makes the purchase client
// of the run on the hub, adds the shop hub's button to the hub's menu bar, registers
// the shopkeeper of the home cave ("ShopNpc") and sets the hub's fields. Every control
// carries a unique object name for scenario scripts.
namespace game {

class CommonCanvas;

class ShopBuilder {
public:
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
    // The death panel's crystal shop, the shopkeeper's hub and the skin change.
    static void InstallHooks();
    static void UninstallHooks();
};

}  // namespace game
