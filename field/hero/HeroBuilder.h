#pragma once
// Builds the hero object from its scene data (data/scenes/hero.json): the persistent
// hero with its managers, pictures and points, the screen elements that stand over him,
// the dust pool, and the movement stick of a map scene.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class Hero;
class FloatingJoystick;
struct HeroSceneData;

class HeroBuilder {
public:
    // The canvas of the bars and caption over the hero: under the damage numbers' canvas
    // (EffectScene::kNumberCanvasOrder), so his own numbers are never drawn beneath them.
    static constexpr int kHeroCanvasOrder = 4;
    // The hero (persistent), unless one exists; the hero either way.
    static Hero* Build();
    static Hero* Build(const HeroSceneData& data);
    // The movement stick's canvas in the active scene; its joystick.
    static FloatingJoystick* BuildJoystick();
    static FloatingJoystick* BuildJoystick(const HeroSceneData& data);
    // Every map scene ("Map" + number) gets a movement stick when it is built.
    static void InstallJoystickScenes(engine::World& world);
};

}  // namespace game
