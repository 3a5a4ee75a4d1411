#pragma once
// Builds the workshop's screens on the hub as the player sees them (portrait 1080 x
// 1920), as core/ui/CommonCanvasBuilder builds the hub: the menu bar above the drill bar,
// the workshop menu, the drill list with its detail view, the stand-alone and new-drill
// panels, the creation list and panel, awakening, repair, deletion and retuning. Every
// control carries a unique object name for scenario scripts; the hub's fields are set.
// Also registers the templates of the drill cell ("DrillContent") and of a creation row
// ("DrillCreateSelectContent").
namespace game {

class CommonCanvas;

class WorkshopBuilder {
public:
    // The panels go under the hub's panel parent (beneath the shared dialogs), the menu
    // bar under its header. Nothing when the hub lacks them.
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
    // ResourcesMaster's empty-slot picture and frame list, and the drill bar's sprites.
    static void InstallSprites();
};

}  // namespace game
