#pragma once
// Builds the settings screen with its credits, and the play records, on the hub
// (portrait 1080 x 1920), and the settings button of the hub's menu bar. The records'
// labels come from strings/<locale>/kiroku.json of the staged data. Every control
// carries a unique object name for scenario scripts.
namespace game {

class CommonCanvas;

class SettingsBuilder {
public:
    static void Build(CommonCanvas* hub);
};

}  // namespace game
