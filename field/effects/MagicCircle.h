#pragma once
// The magic circle under a casting enemy.
#include "engine/runtime/Component.h"
#include "engine/tween/Sequence.h"

namespace game {

// The turning magic circle under a casting enemy.
class MagicCircle : public engine::Component {
public:
    engine::SequencePtr seq;

    // Grows from nothing to full size in 0.2 s (battle sound 5).
    void CricleInit();
    // Shrinks away in 0.1 s and hides.
    void CricleEnd();
    // One degree a frame about z.
    void Update() override;
};

}  // namespace game
