#pragma once
#include <cstdint>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

namespace game {

// One floating damage number (a pooled object under the effect canvas). Each popup
// style sets the colour, the text and its offset, then runs a short sequence whose last
// step hides the object, which frees it in the pool.
class DamageTextObject : public engine::Component {
public:
    static constexpr const char* kTemplate = "DamageText";

    engine::Ref<engine::Text> proText;
    engine::Ref<engine::Text> shadowText;    // the same text in dark behind, for reading on light stones
    engine::Ref<engine::CanvasGroup> group;  // fades the whole number
    engine::SequencePtr seq;

    void SetAtkDamageText(int64_t amount, int damageCount);
    void SetHeroDamageText(int64_t amount, int damageCount);
    void SetCriticalDamageText(int64_t amount, int damageCount);
    void SetOverKillDamageText(int64_t amount);
    void SetMissText();
    // The number in the style the player chose (CommonSaveData.damageTextSyurui).
    std::string MakeDamageTextString(int64_t amount) const;
    void SetClose();

    // The shown text (what a person reads).
    std::string text() const;

    // Builds the template (registered under kTemplate).
    static void RegisterTemplate();

private:
    // Scale 1, colour, text and the text's offset; the running sequence is stopped.
    void Begin(engine::Color color, engine::Vector3 textPos, const std::string& text);
    // The attack and hero styles: swell, back to 1, hold, fade.
    void PlainNumber(engine::Color color, float swell, const std::string& lines);
    // The critical and over-kill styles: a bouncing swell, a hold, back to 1, fade.
    void BounceNumber(engine::Color color, engine::Vector3 textPos, const std::string& text, float swell, float swellTime,
                      float hold);
    // Adds the closing step and starts the sequence.
    void Run(engine::SequencePtr s);
};

}  // namespace game
