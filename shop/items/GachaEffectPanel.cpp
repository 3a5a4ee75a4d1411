/*
 * Shakes the won picture, then scales and shows the highlight. PanelInit hides the highlight,
 * shows the panel and starts the tween; ShakeDone runs when the tween completes, or at once if
 * there is no picture; SelfClose stops the tween. Starting, finishing and closing each put the
 * picture back at the place remembered on the first opening.
 */
#include "shop/items/GachaEffectPanel.h"

#include "core/masterdata/EnchantTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

engine::RectTransform* RectOf(engine::Image* img) { return img ? img->gameObject()->GetComponent<engine::RectTransform>() : nullptr; }

const EnchantData* EnchantRow(int n) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->enchantTable ? rm->enchantTable->Row(n) : nullptr;
}

}  // namespace

// Rank 0, also passed when the enchantment has no row, keeps the plain size of 1; rank 2 gives 4.
float GachaEffectPanel::AttentionScale(int rank) { return 1.0f + 1.5f * static_cast<float>(rank); }

void GachaEffectPanel::PanelInit(int n) {
    enchantNum = n;
    AddCloseAction(SelfCloseAction());
    engine::Image* img = targetImage.Get();
    if (engine::RectTransform* rt = RectOf(img)) {
        // The resting place is taken once: a reveal opened during a shake would
        // otherwise remember a shaken position.
        if (!remembered_) {
            originalPosition = rt->anchoredPosition;
            remembered_ = true;
        }
    }
    if (engine::GameObject* a = attentionObject.Get()) a->SetActive(false);
    Show();
    StartShake();
}

void GachaEffectPanel::StartShake() {
    engine::RectTransform* rt = RectOf(targetImage.Get());
    if (!rt) return ShakeDone();
    // A shake left from an earlier opening is dropped before the reset, so two tweens never move
    // the same rect.
    engine::Tweens::Kill(rt);
    rt->anchoredPosition = originalPosition;
    engine::Ref<GachaEffectPanel> self(this);
    engine::Tweens::ShakeAnchorPos(rt, duration, {strength, strength}, vibrato, randomness, true)->OnComplete([self] {
        if (GachaEffectPanel* p = self.Get()) p->ShakeDone();
    });
}

void GachaEffectPanel::ShakeDone() {
    if (engine::RectTransform* rt = RectOf(targetImage.Get())) rt->anchoredPosition = originalPosition;
    engine::GameObject* a = attentionObject.Get();
    if (!a) return;
    const EnchantData* row = EnchantRow(enchantNum);
    const float s = AttentionScale(row ? row->Rank : 0);
    a->transform().SetLocalScale({s, s, 1});
    a->SetActive(true);
}

void GachaEffectPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    if (engine::RectTransform* rt = RectOf(targetImage.Get())) {
        // Stopped before the reset, as a running shake would move the picture off its place again.
        engine::Tweens::Kill(rt);
        rt->anchoredPosition = originalPosition;
    }
    Hide();
}

}  // namespace game
