#pragma once
// Builds the bombs' screens on the hub: the bomb panel over the status menu, the status
// menu's bomb counter with the button that opens the panel, and the header's drop button
// above the drill bar. Registers the bomb templates and installs the header's and the
// menu's bomb refresh.
namespace game {

class CommonCanvas;

class BombBuilder {
public:
    // After the status menu is built (the panel goes over it). Nothing without a hub.
    static void Build(CommonCanvas* hub);
    static void InstallHooks();
};

}  // namespace game
