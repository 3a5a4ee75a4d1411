/*
 * Runs one caption at a time as a tween sequence; currentTween marks it as busy and is killed with
 * the component so that no tween outlives it.
 */
#include "field/hero/HeroDisplayText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

void HeroDisplayText::Start() {
    if (engine::Text* t = textUI.Get()) t->gameObject()->SetActive(false);
}

void HeroDisplayText::OnDestroy() {
    if (currentTween) currentTween->Kill();
}

void HeroDisplayText::ShowText(const std::string& message) {
    engine::Text* t = textUI.Get();
    if (!t || animating()) return;
    engine::GameObject* point = textTransform.Get();
    t->text = message;
    t->color.a = 1.0f;
    t->gameObject()->SetActive(true);
    if (point) point->transform().SetLocalPosition({0, 0, 0});
    engine::SequencePtr move = engine::Tweens::NewSequence();
    if (point) move->Append(engine::Tweens::LocalMoveY(point, moveDistance, displayTime));
    else move->AppendInterval(displayTime);
    engine::SequencePtr fade = engine::Tweens::NewSequence();
    fade->AppendInterval(fadeDelay);
    // The fade takes what the delay leaves: with displayTime 2.0 and fadeDelay 0.5 the text stays
    // opaque for 0.5 s and fades for 1.5 s, ending together with the rise.
    fade->Append(engine::Tweens::Fade(t, 0.0f, displayTime - fadeDelay));
    move->Join(fade);
    engine::Ref<engine::Text> text(t);
    move->OnComplete([text] {
        if (engine::Text* x = text.Get()) x->gameObject()->SetActive(false);
    });
    currentTween = move;
}

}  // namespace game
