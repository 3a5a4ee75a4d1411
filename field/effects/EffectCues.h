#pragma once
// Which effects play when something happens on the field. The moments are fixed by the
// game (an enemy or boss comes into view, is hit, falls; a hit kills with room to spare;
// a blow misses the hero; a pet is born; a balance changes); which effects answer each
// is scene data (data/scenes/effects.json): a list of effect names per moment.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"

namespace engine {
class Text;
}

namespace game {

enum class EffectCue {
    EnemyAppear,    // an enemy's object is shown
    BossAppear,     // a boss's object is shown
    EnemyHit,       // an enemy or boss takes a hit of the hero's
    EnemyDefeated,  // an enemy falls
    BossDefeated,   // a boss falls
    OverKill,       // the killing hit is overKillFactor times the stone's maximum or more
    HeroDodge,      // a blow comes while the hero cannot be hurt
    PetCreated,     // a boss becomes the hero's pet
    CountText,      // a shown balance changes
};
inline constexpr int kEffectCueCount = 9;

struct EffectCueArgs {
    // Where: a stone's lower-left corner for the moments of a stone (its object's
    // position), the number's place for overKill, the centre for heroDodge and petCreated.
    engine::Vector3 pos{};
    engine::Vector3 size{1, 1, 1};            // the stone's size in cells
    engine::SpriteRenderer* image = nullptr;  // the stone's picture
    engine::GameObject* obj = nullptr;        // the stone's object
    int64_t amount = 0;                       // the hit's damage
    engine::Text* text = nullptr;             // the balance's text and its values
    int64_t before = 0, after = 0;
};

struct EffectCueData {
    std::array<std::vector<std::string>, kEffectCueCount> effects{};
    float overKillFactor = 3.0f;
    float bossShake = 0.4f;          // ShakeCamera strength when a boss falls
    float magicCircleTime = 1.0f;    // how long the circle stands before it closes
    float magicCircleMargin = 1.0f;  // cells of circle beyond the stone on each side

    static const char* CueName(EffectCue c);
    // The effect names the dispatcher knows.
    static const std::vector<std::string>& EffectNames();
    static std::optional<EffectCueData> FromJsonText(const std::string& text, const std::string& source);
    // data/scenes/effects.json of the staged data folder, read once (no moment plays an
    // effect when it is missing).
    static const EffectCueData& Get();
    static void SetForTests(std::optional<EffectCueData> data);
};

class EffectCues {
public:
    // Plays the effects the scene data gives the moment. Harmless without the canvases.
    static void Play(EffectCue cue, const EffectCueArgs& args);
    // True when the scene data names any effect for the moment.
    static bool Has(EffectCue cue);
    // Effects played so far, by name (for tests and the frame bench).
    static int played(const std::string& effect);
    static void ResetCounts();
};

}  // namespace game
