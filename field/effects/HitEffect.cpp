/*
 * Plays one-shot pictures that swell and fade, and grows, turns and shrinks a circle. Enabling an
 * effect object starts a tween sequence whose last step hides the object or destroys it, so
 * showing a hidden one again replays it. The running sequence is kept so that a new play can kill
 * the old one, and the callbacks hold references they check first, since the target may be gone by
 * then.
 */
#include "field/effects/HitEffect.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

namespace {

Vector3 Flat(float s) { return {s, s, 1}; }

// The picture swells from `from` to `to` and fades out over `duration`.
engine::SequencePtr SwellAndFade(engine::SpriteRenderer* sr, float from, float to, float duration, engine::Ease swell,
                                 engine::Ease fade) {
    engine::GameObject* pic = sr->gameObject();
    pic->transform().SetLocalScale(Flat(from));
    // An earlier play that ran out left alpha at 0, so the picture must be made opaque before it
    // can fade again.
    sr->color.a = 1.0f;
    auto s = Tweens::NewSequence();
    s->Append(Tweens::Scale(pic, Flat(to), duration)->SetEase(swell));
    s->Join(Tweens::Fade(sr, 0.0f, duration)->SetEase(fade));
    return s;
}

}  // namespace

void HitEffect::OnEnable() {
    // The template may add this component before its picture exists: look it up then.
    if (!image) image = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    engine::SpriteRenderer* sr = image.Get();
    if (!sr) return;
    if (seq_) seq_->Kill();
    engine::GameObject* pic = sr->gameObject();
    // The place is read once, before any rise. Reading it on each play would take a half-risen
    // position as the start, and the picture would creep upwards.
    if (!restKnown_) {
        rest_ = pic->transform().localPosition();
        restKnown_ = true;
    }
    pic->transform().SetLocalPosition(rest_);
    auto s = SwellAndFade(sr, animation.fromScale, animation.toScale, animation.duration, engine::Ease::OutCubic,
                          engine::Ease::InQuad);
    if (animation.rise != 0.0f) s->Join(Tweens::LocalMoveY(pic, rest_.y + animation.rise, animation.duration));
    engine::Ref<HitEffect> self(this);
    const bool destroy = animation.destroyAtEnd;
    s->AppendCallback([self, destroy] {
        if (HitEffect* h = self.Get()) destroy ? h->SelfDestroy() : h->SelfClose();
    });
    seq_ = s;
}

// Without the kill, a play cut short could still reach its callback and hide or destroy an object
// already in use again.
void HitEffect::OnDisable() {
    if (seq_) seq_->Kill();
    seq_.reset();
}

void HitEffect::SelfClose() { gameObject()->SetActive(false); }

void HitEffect::SelfDestroy() { engine::GameObject::Destroy(gameObject()); }

void EnemyCreateEffect::OnEnable() {
    if (!image) image = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    engine::SpriteRenderer* sr = image.Get();
    if (!sr) return;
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
    engine::GameObject* pooled = parent ? parent->gameObject() : gameObject();
    pooled->SetActive(false);
}

// Killing the old sequence first keeps a pending CricleEnd callback from hiding the circle just
// opened. The scale is zeroed before activation so that no full-size circle flashes up.
void MagicCircle::CricleInit() {
    if (seq) seq->Kill();
    if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(5);
    engine::GameObject* g = gameObject();
    g->transform().SetLocalScale({0, 0, 0});
    g->SetActive(true);
    seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(g, 1.0f, 0.2f)->SetEase(engine::Ease::InCubic));
    seq->AppendInterval(0.3f);
}

void MagicCircle::CricleEnd() {
    if (seq) seq->Kill();
    engine::GameObject* g = gameObject();
    seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(g, 0.0f, 0.1f)->SetEase(engine::Ease::InCubic));
    // The hiding callback runs at 0.2 s: 0.1 s of shrinking, then this wait.
    seq->AppendInterval(0.1f);
    engine::Ref<engine::GameObject> self(g);
    seq->AppendCallback([self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

void MagicCircle::Update() {
    engine::Transform& t = transform();
    // The step ignores frame time: at 60 frames a second a full turn takes 6 s.
    t.SetLocalRotation(t.localRotation() + 1.0f);
}

}  // namespace game
