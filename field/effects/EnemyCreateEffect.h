#pragma once
// The appearance effect of an enemy.
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Sequence.h"

namespace game {

// The appearance effect of an enemy: the picture sits on a child of the pooled object;
// at the end of its animation it hides the pooled object (its parent).
class EnemyCreateEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> image;
    float duration = 0.5f;

    void OnEnable() override;
    void SelfClose();

private:
    engine::SequencePtr seq_;
};

}  // namespace game
