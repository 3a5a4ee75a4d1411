/*
 * Remembers the object's scale at start and plays a short punch around it on each click.
 */
#include "core/ui/PuruPuruButtonTween.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void PuruPuruButtonTween::Start() {
    defaultScale = transform().localScale();
    auto* b = gameObject()->GetComponent<engine::Button>();
    if (!b) return;
    engine::Ref<PuruPuruButtonTween> self(this);
    b->onClick.AddListener([self] {
        if (PuruPuruButtonTween* p = self.Get()) p->Bounce();
    });
}

void PuruPuruButtonTween::Bounce() {
    // A click during a running punch would otherwise begin from a half-changed scale; stopping the
    // tween and restoring the start scale keeps quick clicks from adding up.
    engine::Tweens::Kill(gameObject());
    transform().SetLocalScale(defaultScale);
    engine::Tweens::PunchScale(gameObject(), {0.15f, 0.15f, 1.0f}, 0.1f, 10, 1.0f);
}

}  // namespace game
