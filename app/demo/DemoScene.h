#pragma once
namespace engine {
class World;
}

namespace demo {

// The presentation demo (until the title screen exists): a sprite field, a line of
// Japanese and one of English, a click counter with a punch, a slider, a toggle, an
// input field and a scroll view of 30 rows made from the "DemoRow" prefab.
constexpr const char* kSceneName = "Demo";
void RegisterDemoScene(engine::World& world);
void BuildDemoScene();

}  // namespace demo
