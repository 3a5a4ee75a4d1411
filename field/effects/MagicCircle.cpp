/*
 * Opens, turns and closes the circle by scaling its whole object. Both calls share seq and kill
 * the running sequence first, so closing during the opening takes over from the current scale.
 */
#include "field/effects/MagicCircle.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

void MagicCircle::CricleInit() {
    if (seq) seq->Kill();
    if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(5);
    engine::GameObject* g = gameObject();
    g->transform().SetLocalScale({0, 0, 0});
    // Activated after the scale is zero, so the full-size circle does not flash up.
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
    seq->AppendInterval(0.1f);
    engine::Ref<engine::GameObject> self(g);
    // Hiding waits for the shrink and a further 0.1 s.
    seq->AppendCallback([self] {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

void MagicCircle::Update() {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + 1.0f);
}

}  // namespace game
