#pragma once
// Builds the online screens on the hub (portrait 1080 x 1920): the fish and race
// rankings (row templates "FishRankingContent" and "RaceRankingContent"), the gift-code
// screen and the take-over issue with its result and error screens; and the online menu
// of the hub's menu bar, which opens the rankings and the gift code. Every control
// carries a unique object name for scenario scripts; the hub's takeOverPanel is set.
namespace game {

class CommonCanvas;

class OnlineBuilder {
public:
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
    // The load scene's take-over screen.
    static void InstallHooks();
};

}  // namespace game
