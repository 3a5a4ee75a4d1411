#pragma once
// Builds the enchant workshop's screens on the hub (portrait 1080 x 1920), beside the
// drill workshop's: the draw panel with its ten boxes, the enchant list with its row
// template ("AddEnchantContent"), purification, the attaching panel with its result and
// material-choice panels, and the removal panel. Adds the draws, the enchant list and
// purification to the workshop menu and the attach button to the drill list's detail
// view, and fills the drill workshop's enchant seams. Every control carries a unique
// object name for scenario scripts; the hub's fields are set.
#include <string>

namespace game {

class CommonCanvas;

// The scene data of the draws (data/scenes/enchant.json).
struct EnchantSceneData {
    int starMetalValue = 50;
    int tamatebakoValue = 10;
    float tamatebakoOpenSpd = 0.2f;
    // The control the story-rank-10 cover lies over.
    std::string rank10Cover = "CreateEnchantDarkButton";

    static const EnchantSceneData& Get();
    // Bad or missing values keep their defaults (logged).
    static EnchantSceneData FromJsonText(const std::string& text, const std::string& source);
};

class EnchantBuilder {
public:
    // Needs the drill workshop built on the hub first (WorkshopBuilder::Build).
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
    // The drill workshop's seams: the creation panel's enchant pick and the detail view's
    // enchant rows (removal).
    static void InstallSeams();
};

}  // namespace game
