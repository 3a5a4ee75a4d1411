#pragma once
// Helpers the HitEffect classes share.
#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "field/effects/HitEffect.h"

namespace game::hiteffectparts {

using engine::Tweens;
using engine::Vector3;

inline Vector3 Flat(float s) { return {s, s, 1}; }

// The picture swells from `from` to `to` and fades out over `duration`.
inline engine::SequencePtr SwellAndFade(engine::SpriteRenderer* sr, float from, float to, float duration, engine::Ease swell,
                                        engine::Ease fade) {
    engine::GameObject* pic = sr->gameObject();
    pic->transform().SetLocalScale(Flat(from));
    sr->color.a = 1.0f;
    auto s = Tweens::NewSequence();
    s->Append(Tweens::Scale(pic, Flat(to), duration)->SetEase(swell));
    s->Join(Tweens::Fade(sr, 0.0f, duration)->SetEase(fade));
    return s;
}

}  // namespace game::hiteffectparts
