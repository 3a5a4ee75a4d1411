/*
 * Shows one damage popup by filling two overlaid texts and playing a tween sequence on the object.
 * The popup styles first go through Begin, which clears what the last use left behind, then build
 * their sequence and pass it to Run, which adds the hiding step and keeps it in seq. Because the
 * object is reused, skipping Begin would leave the scale, alpha or sequence of the previous popup
 * in force.
 */
#include "field/effects/DamageTextObject.h"

#include "core/save/SaveModel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "field/effects/DamageNumberText.h"
#include "field/effects/WorldFollow.h"

namespace game {

using engine::Color;
using engine::Tweens;
using engine::Vector3;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Vector3 kOne{1, 1, 1};

Vector3 Flat(float s) { return {s, s, 1}; }

}  // namespace

void DamageTextObject::Begin(Color color, Vector3 textPos, const std::string& text) {
    // Left running, the old sequence would go on scaling and fading the new number and would hide
    // it early.
    if (seq) seq->Kill();
    seq.reset();
    gameObject()->transform().SetLocalScale(kOne);
    // An earlier popup may have faded to alpha 0; without this reset the new one would be
    // invisible.
    if (engine::CanvasGroup* g = group.Get()) g->alpha = 1.0f;
    if (engine::Text* t = proText.Get()) {
        t->color = color;
        t->text = text;
        t->gameObject()->transform().SetLocalPosition(textPos);
    }
    if (engine::Text* s = shadowText.Get()) {
        s->text = text;
        s->gameObject()->transform().SetLocalPosition(textPos + Vector3{3, -3, 0});
    }
    // The box the glyphs fill, centred in the rect at the text's offset: what is kept
    // inside the play area.
    if (auto* f = gameObject()->GetComponent<WorldFollow>()) {
        const engine::Text* t = proText.Get();
        auto* rt = gameObject()->GetComponent<engine::RectTransform>();
        if (t && rt) {
            const float w = t->preferredWidth() + 6.0f, h = t->preferredHeight() + 6.0f;
            const engine::Vector2 size = rt->size();
            // With a centred pivot the centre is textPos itself. A text of 200 x 50 at (0, 40)
            // gives a box of 206 x 56 from (-103, 12), the 6 extra units being a margin around the
            // glyphs.
            const float cx = size.x * (0.5f - rt->pivot.x) + textPos.x;
            const float cy = size.y * (0.5f - rt->pivot.y) + textPos.y;
            f->contentBox = {cx - w * 0.5f, cy - h * 0.5f, w, h};
        }
        // Comes last so that it already works with the new box.
        f->Follow();
    }
}

void DamageTextObject::Run(engine::SequencePtr s) {
    // A Ref rather than this: should the component be gone when the step runs, the step does
    // nothing.
    engine::Ref<DamageTextObject> self(this);
    s->AppendCallback([self] {
        // The sequence ends with this step; hiding frees the object in the pool.
        if (DamageTextObject* d = self.Get()) d->SetClose();
    });
    seq = std::move(s);
}

std::string DamageTextObject::MakeDamageTextString(int64_t amount) const {
    const int syurui = SaveModel::Instance() ? SaveModel::Instance()->commonSaveData.damageTextSyurui : 0;
    return DamageNumberText::MakeDamageTextString(amount, syurui);
}

// The steps run one after another: 0.1 + 0.07 + 0.2 + 0.5 = 0.87 s. Without a group the fade is
// left out and the number hides after 0.37 s.
void DamageTextObject::PlainNumber(Color color, float swell, const std::string& lines) {
    Begin(color, {0, 0, 0}, lines);
    engine::GameObject* g = gameObject();
    auto s = Tweens::NewSequence();
    s->Append(Tweens::Scale(g, Flat(swell), 0.1f));
    s->Append(Tweens::Scale(g, kOne, 0.07f));
    s->AppendInterval(0.2f);
    if (group) s->Append(Tweens::Fade(group.Get(), 0.0f, 0.5f));
    Run(s);
}

void DamageTextObject::SetAtkDamageText(int64_t amount, int damageCount) {
    PlainNumber(kWhite, 1.5f, DamageNumberText::NumberLines(MakeDamageTextString(amount), damageCount));
}

void DamageTextObject::SetHeroDamageText(int64_t amount, int damageCount) {
    PlainNumber(kRed, 1.2f, DamageNumberText::NumberLines(MakeDamageTextString(amount), damageCount));
}

void DamageTextObject::BounceNumber(Color color, Vector3 textPos, const std::string& text, float swell, float swellTime,
                                    float hold) {
    Begin(color, textPos, text);
    engine::GameObject* g = gameObject();
    auto s = Tweens::NewSequence();
    s->Append(Tweens::Scale(g, Flat(swell), swellTime)->SetEase(engine::Ease::OutBounce));
    s->AppendInterval(hold);
    s->Append(Tweens::Scale(g, kOne, 0.07f));
    s->AppendInterval(0.2f);
    if (group) s->Append(Tweens::Fade(group.Get(), 0.0f, 0.5f));
    Run(s);
}

void DamageTextObject::SetCriticalDamageText(int64_t amount, int damageCount) {
    BounceNumber(kYellow, {0, 40, 0}, "CRITICAL\n" + DamageNumberText::NumberLines(MakeDamageTextString(amount), damageCount),
                 1.5f, 0.2f, 0.2f);
}

void DamageTextObject::SetOverKillDamageText(int64_t /*amount*/) {
    BounceNumber(kRed, {0, 100, 0}, "OVER KILL", 1.8f, 0.15f, 0.5f);
}

void DamageTextObject::SetMissText() {
    Begin(kYellow, {0, -25, 0}, " DODGE!");
    engine::GameObject* g = gameObject();
    auto s = Tweens::NewSequence();
    // Only the height stretches, and no fade follows: the text disappears at full alpha after 0.37
    // s.
    s->Append(Tweens::Scale(g, Vector3{1, 1.3f, 1}, 0.1f)->SetEase(engine::Ease::InOutQuart));
    s->Append(Tweens::Scale(g, kOne, 0.07f));
    s->AppendInterval(0.2f);
    Run(s);
}

void DamageTextObject::SetClose() { gameObject()->SetActive(false); }

std::string DamageTextObject::text() const {
    const engine::Text* t = proText.Get();
    return t ? t->text : std::string();
}

void DamageTextObject::RegisterTemplate() {
    if (engine::Prefabs::Has(kTemplate)) return;
    engine::Prefabs::Register(kTemplate, [](engine::GameObject* parent) {
        engine::GameObject* root = engine::UiBuilder::CreateRect(kTemplate, parent, {420, 300});
        auto* rt = engine::UiBuilder::Rect(root);
        rt->SetAnchor({0, 0}, {0.5f, 0.5f});
        auto* group = root->AddComponent<engine::CanvasGroup>();
        // The number must not catch presses meant for what lies under it.
        group->blocksRaycasts = false;
        group->interactable = false;
        root->AddComponent<WorldFollow>();
        auto* d = root->AddComponent<DamageTextObject>();
        d->group = group;
        engine::Text* shadow = engine::UiBuilder::CreateText("Shadow", root, "", 46, Color{0, 0, 0, 0.75f});
        engine::Text* text = engine::UiBuilder::CreateText("Text", root, "", 46, kWhite);
        // Both texts fill the same rect, so the shadow's offset of (3, -3) comes from Begin alone.
        for (engine::Text* t : {shadow, text}) {
            engine::UiBuilder::Rect(t->gameObject())->Stretch();
            t->wrap = false;
        }
        d->shadowText = shadow;
        d->proText = text;
        return root;
    });
}

}  // namespace game
