#pragma once
// The panels of the NPCs on the hub: the bank (CommonCanvas.bankPanel), and the review
// panel's template (ResourcesMaster.reviewPanelPrefab, "ReviewPanel" by default).
namespace game {

struct NpcPanels {
    // Adds the bank to the hub's builder and registers the review template (once).
    static void Register();
    static void RegisterReviewTemplate();
};

}  // namespace game
