#pragma once
// The golden box's reveal: the won enchantment's picture shakes for a second, then the
// highlight behind it shows, larger for a higher rank. The routine that waits and shows
// the message runs on ItemRunner, not here, so closing this panel cannot strand it.
#include "core/ui/Panel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

class GachaEffectPanel : public Panel {
public:
    engine::Ref<engine::GameObject> attentionObject;
    engine::Ref<engine::Image> targetImage;
    float duration = 1.0f;
    float strength = 3.0f;
    int vibrato = 30;
    float randomness = 90.0f;
    engine::Vector2 originalPosition{};
    int enchantNum = -1;

    using Panel::PanelInit;
    void PanelInit(int enchantNum);
    void SelfClose() override;
    bool isOpen() const { return gameObject()->activeSelf(); }

    // The highlight's scale for an enchantment rank: 1 + 1.5 x rank.
    static float AttentionScale(int rank);

private:
    void StartShake();
    void ShakeDone();
    bool remembered_ = false;
};

}  // namespace game
