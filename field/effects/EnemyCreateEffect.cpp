/*
 * Plays the appearance picture each time the object is enabled, swelling and fading it over
 * duration, then hides the pooled object so it can be reused.
 */
#include "field/effects/EnemyCreateEffect.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "field/effects/HitEffectParts.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

using namespace game::hiteffectparts;

void EnemyCreateEffect::OnEnable() {
    if (!image) image = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    engine::SpriteRenderer* sr = image.Get();
    if (!sr) return;
    // Without this, an unfinished earlier play would go on and could hide the new one early.
    if (seq_) seq_->Kill();
    auto s = SwellAndFade(sr, 0.2f, 1.3f, duration, engine::Ease::OutQuad, engine::Ease::InCubic);
    engine::Ref<EnemyCreateEffect> self(this);
    s->AppendCallback([self] {
        if (EnemyCreateEffect* e = self.Get()) e->SelfClose();
    });
    seq_ = s;
}

void EnemyCreateEffect::SelfClose() {
    engine::Transform* parent = transform().parent();
    // The parent is the pooled object; without one, the effect hides its own object.
    engine::GameObject* pooled = parent ? parent->gameObject() : gameObject();
    pooled->SetActive(false);
}

}  // namespace game
