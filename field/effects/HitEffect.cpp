/*
 * Runs a one-shot picture from OnEnable: swell, fade and optional rise play together, then a
 * callback hides or destroys the object. OnDisable stops the sequence, so an object hidden midway
 * does not get a late callback.
 */
#include "field/effects/HitEffect.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "field/effects/HitEffectParts.h"

namespace game {

using namespace game::hiteffectparts;

using engine::Tweens;
using engine::Vector3;

void HitEffect::OnEnable() {
    // The template may add this component before its picture exists: look it up then.
    if (!image) image = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    engine::SpriteRenderer* sr = image.Get();
    if (!sr) return;
    if (seq_) seq_->Kill();
    engine::GameObject* pic = sr->gameObject();
    // The rest position is read once, before the first rise moves the picture. Reading it at each
    // play would start a reused effect from where the last one ended.
    if (!restKnown_) {
        rest_ = pic->transform().localPosition();
        restKnown_ = true;
    }
    pic->transform().SetLocalPosition(rest_);
    auto s = SwellAndFade(sr, animation.fromScale, animation.toScale, animation.duration, engine::Ease::OutCubic,
                          engine::Ease::InQuad);
    if (animation.rise != 0.0f) s->Join(Tweens::LocalMoveY(pic, rest_.y + animation.rise, animation.duration));
    // A weak reference, since the object may be destroyed before the callback runs.
    engine::Ref<HitEffect> self(this);
    const bool destroy = animation.destroyAtEnd;
    s->AppendCallback([self, destroy] {
        if (HitEffect* h = self.Get()) destroy ? h->SelfDestroy() : h->SelfClose();
    });
    seq_ = s;
}

void HitEffect::OnDisable() {
    if (seq_) seq_->Kill();
    seq_.reset();
}

void HitEffect::SelfClose() { gameObject()->SetActive(false); }

void HitEffect::SelfDestroy() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
