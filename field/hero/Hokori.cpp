/*
 * Plays one dust puff as a tween sequence on a pooled object. ContentInit resets the object,
 * activates it and starts the sequence, whose last step deactivates it again. That inactive state
 * is what marks the puff as free for reuse.
 */
#include "field/hero/Hokori.h"

#include "core/ui/CommonCanvas.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"

namespace game {

const engine::Vector3 Hokori::maxSize{1.2f, 1.2f, 1.0f};
const engine::Color Hokori::disableColor = engine::Color::FromRGBA32(255, 255, 255, 0);

void Hokori::OnDestroy() {
    if (seq) seq->Kill();
}

engine::GameObject* Hokori::Build(engine::GameObject* parent, const engine::SpritePtr& sprite, int sortingOrder) {
    engine::GameObject* g = engine::GameObject::Create("Hokori", parent);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = sortingOrder;
    auto* h = g->AddComponent<Hokori>();
    h->sr = r;
    return g;
}

void Hokori::ContentInit(float pos_x, float pos_y) {
    engine::GameObject* g = gameObject();
    g->transform().SetPosition({pos_x, pos_y, 0.0f});
    engine::SpriteRenderer* r = sr.Get();
    if (r) {
        // Hidden for the first 0.05 s, until the callback has set a new random angle, so the
        // previous angle never shows at the new place.
        r->SetEnabled(false);
        r->color = engine::Color::White();
    }
    g->transform().SetLocalScale({1, 1, 1});
    g->SetActive(true);
    // A sequence left from an earlier use would keep changing the scale and colour that were just
    // reset.
    if (seq) seq->Kill();
    engine::Ref<Hokori> self(this);
    seq = engine::Tweens::NewSequence();
    seq->AppendInterval(0.05f);
    seq->AppendCallback([self] {
        Hokori* h = self.Get();
        if (!h) return;
        h->gameObject()->transform().SetLocalRotation(static_cast<float>(engine::Random::Range(0, 90)));
        if (engine::SpriteRenderer* x = h->sr.Get()) x->SetEnabled(true);
    });
    seq->Append(engine::Tweens::Scale(g, maxSize, 0.3f)->SetEase(engine::Ease::InOutQuart));
    seq->Append(engine::Tweens::Scale(g, engine::Vector3{0, 0, 0}, 0.6f));
    // Join runs the fade alongside the shrink, so the whole puff lasts 0.05 + 0.3 + 0.6 = 0.95 s.
    if (r) seq->Join(engine::Tweens::ColorTo(r, disableColor, 0.6f));
    seq->AppendCallback([self] {
        Hokori* h = self.Get();
        if (!h) return;
        h->gameObject()->SetActive(false);
        if (h->seq) h->seq->Kill();
    });
}

}  // namespace game
