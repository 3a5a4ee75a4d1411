#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Sequence.h"

namespace game {

// The animation of a one-shot effect picture: each time its object is shown, the
// picture swells from `fromScale` to `toScale`, rises by `rise` and fades out over
// `duration`; at the end the effect hides itself (pooled effects) or is destroyed
// (copies made for one use).
struct EffectAnimation {
    float duration = 0.3f;
    float fromScale = 0.5f;
    float toScale = 1.2f;
    float rise = 0.0f;
    bool destroyAtEnd = false;
};

// A spark, burst or explosion picture that plays once.
class HitEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> image;
    EffectAnimation animation;

    void OnEnable() override;
    void OnDisable() override;
    void SelfClose();
    void SelfDestroy();

private:
    engine::SequencePtr seq_;
    engine::Vector3 rest_{};  // the picture's place, where each play starts
    bool restKnown_ = false;
};

}  // namespace game
