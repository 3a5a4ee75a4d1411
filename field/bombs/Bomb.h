#pragma once
// A dropped bomb: it blinks faster and faster (nine cycles, about 2.6 s), then blasts the
// stones within its radius with a fixed damage and hurts the hero when he stands close.
// Its fuse and its blast wait while a panel is open; a bomb whose field stops being ready
// or is rebuilt (the map was left) is removed without exploding.
#include <cstdint>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "field/bombs/BombBlast.h"

namespace game {

class Bomb : public engine::Component {
public:
    static inline const std::string TEMPLATE = "Bomb";
    static inline const std::string BLAST_TEMPLATE = "BombBlast";

    std::string bombEffect = BLAST_TEMPLATE;  // the explosion effect's template
    engine::Ref<engine::SpriteRenderer> bombRenderer;
    engine::Color startColor{1, 1, 1, 1};
    engine::Color blinkColor{1, 0, 0, 1};
    float initialBlinkSpeed = 0.5f;
    float minBlinkSpeed = 0.02f;
    float duration = 9.0f;
    float currentBlinkSpeed = 0.0f;
    int koteiDamage = 0;
    int bombSize = 3;

    // Damage and radius from the slot and the hero, then the fuse.
    void BombInit();
    void StartBlinking();
    void Update() override;

    // Whether the blast has gone off (the object goes one frame later).
    bool exploded() const { return exploded_; }
    // Cycles started so far (for the fuse's timing).
    int cyclesStarted() const { return cyclesStarted_; }

    // Registers the bomb and blast templates when missing.
    static void RegisterDefault();

private:
    static engine::Routine Fuse(engine::Ref<Bomb> self);
    // The field the bomb was dropped on is still the ready field in play.
    bool FieldStillMine() const;
    void Explode();
    void SetColor(engine::Color c);
    int64_t fieldBuild_ = -1;
    bool droppedOnField_ = false;
    bool exploded_ = false;
    int cyclesStarted_ = 0;
};

}  // namespace game
