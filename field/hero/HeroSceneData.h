#pragma once
// The scene data of the hero object: where its pictures, bars, caption and points sit,
// the weapon's positions by pose, the walk animation's frame events, the placeholders
// of the spirit and shuriken levels and the movement stick's settings. Read from
// data/scenes/hero.json; a missing file or key keeps the defaults below.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace game {

struct HeroSceneData {
    // Hero sprites are 32 pixels a cell.
    float pixelsPerUnit = 32.0f;
    // Sorting order of the character picture; the weapon draws at this - 1 + its pose's
    // order (0 behind, 2 in front).
    int sortingOrder = 101;
    // imageParent's local position: the field draws cell (x, y) over [x, x + 1).
    engine::Vector2 imageParentPos{0.5f, 0.5f};
    // Weapon local positions (under imageParent) by pose: 0 down, 1 left, 2 right, 3 up.
    std::array<engine::Vector2, 4> bukiPosList{{{0.22f, -0.22f}, {-0.3f, -0.1f}, {0.3f, -0.1f}, {0.24f, 0.12f}}};
    float bukiScale = 0.75f;
    // The weapon pictures point up and to the right; the pose angles turn a picture
    // pointing up and to the left, so it is mirrored.
    bool bukiFlipX = true;
    // The point the camera follows (local to the hero; z is the camera's depth).
    engine::Vector3 cameraPoint{0.5f, 0.5f, -10.0f};
    engine::Vector2 heroCenterPos{0.5f, 0.5f};
    // The hero's own damage numbers: beside him, clear of the bars and the caption above.
    engine::Vector2 damageTextPos{1.6f, 0.35f};
    engine::Vector2 hokoriPos{0.5f, 0.08f};
    engine::Vector2 attentionPos{0.5f, 1.45f};
    // Bars and caption over the hero: world offsets from the hero, sizes in canvas units.
    engine::Vector2 hpBarPos{0.5f, 1.12f};
    engine::Vector2 hpBarSize{96.0f, 12.0f};
    engine::Vector2 duraBarPos{0.5f, 1.02f};
    engine::Vector2 duraBarSize{96.0f, 8.0f};
    engine::Vector2 captionPos{0.5f, 1.35f};
    engine::Vector2 captionSize{700.0f, 60.0f};
    float captionFontSize = 46.0f;
    // The caption's dark outline, in canvas units, so it reads on any background.
    float captionOutline = 3.0f;
    // Pictures drawn by tools/assetgen.
    std::string deadImage = "Hero/hero_dead";
    std::string attentionImage = "Hero/attention";
    std::string hokoriImage = "Hero/hokori";
    // The walk animation "CharacterAnim": a looping clip whose frame events call Changer().
    float walkClipLength = 0.6f;
    std::vector<float> walkEvents{0.0f, 0.15f, 0.3f, 0.45f};
    // The attack animation "Atk": the weapon swings through `swingArc` degrees about the
    // hero's centre and the picture lunges `swingLunge` cells toward the facing, out and
    // back within `swingLength` seconds.
    float swingLength = 0.18f;
    float swingArc = 55.0f;
    float swingLunge = 0.12f;
    // Placeholder objects, one per spirit level and per shuriken level (their spirits and
    // throwers come with the attacks).
    std::vector<std::string> seireList{"SeireLevel1", "SeireLevel2", "SeireLevel3", "SeireLevel4", "SeireLevel5"};
    std::vector<std::string> syurikenList{"SyurikenLevel1", "SyurikenLevel2", "SyurikenLevel3"};
    // The spirits of each spirit level (index k: level k + 1): the quarter each starts in
    // (0 to 3) and its radius; and the shuriken throwers of each shuriken level by their
    // first-throw time atkTime.
    struct Spirit {
        int startPosition = 0;
        float radius = 1.1f;
    };
    std::vector<std::vector<Spirit>> seireLevels{{{0, 1.1f}},
                                                 {{0, 1.1f}, {2, 1.1f}},
                                                 {{0, 1.1f}, {1, 1.1f}, {2, 1.1f}},
                                                 {{0, 1.1f}, {1, 1.1f}, {2, 1.1f}, {3, 1.1f}},
                                                 {{0, 1.1f}, {1, 1.1f}, {2, 1.1f}, {3, 1.1f}, {0, 2.1f}, {1, 2.1f}, {2, 2.1f}, {3, 2.1f}}};
    std::vector<std::vector<float>> syurikenLevels{{1.0f}, {1.0f, 3.5f}, {1.0f, 2.7f, 4.4f}};
    std::string seireImage = "Effect/seire";
    // The attack progress bar over the hero.
    engine::Vector2 atkBarPos{0.5f, 0.94f};
    engine::Vector2 atkBarSize{96.0f, 6.0f};
    // The movement stick (canvas units of the 1080 x 1920 reference).
    float joystickSize = 320.0f;
    float joystickHandleSize = 140.0f;
    float joystickHandleRange = 1.0f;
    float joystickDeadZone = 0.0f;
    std::string joystickAxis = "Both";  // Both, Horizontal, Vertical
    bool joystickSnapX = false;
    bool joystickSnapY = false;

    static std::optional<HeroSceneData> FromJsonText(const std::string& text, const std::string& source);
    // The file, or the defaults (with a log line) when it cannot be read.
    static HeroSceneData LoadFile(const std::string& path);
    // data/scenes/hero.json of the staged data folder, read once.
    static const HeroSceneData& Get();
    static void SetForTests(std::optional<HeroSceneData> data);
};

}  // namespace game
