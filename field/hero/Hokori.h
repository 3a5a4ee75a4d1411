#pragma once
// Dust puffs left at the hero's feet while the stick is held.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/tween/Sequence.h"

namespace game {

class HeroMoveManager;

class Hokori : public engine::Component {
public:
    static const engine::Vector3 maxSize;
    static const engine::Color disableColor;

    engine::SequencePtr seq;
    engine::Ref<engine::SpriteRenderer> sr;

    void OnDestroy() override;
    // Plays one puff at that position.
    void ContentInit(float pos_x, float pos_y);
    // The template of a puff: a sprite renderer with the dust picture.
    static engine::GameObject* Build(engine::GameObject* parent, const engine::SpritePtr& sprite, int sortingOrder);
};

}  // namespace game
