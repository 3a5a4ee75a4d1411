/*
 * Animates the blast picture by its age alone: growth, fade and removal are worked out afresh in
 * each Update, with no routine or tween behind them.
 */
#include "field/bombs/BombBlast.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "field/bombs/BombRules.h"
#include "field/effects/EffectCanvas.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

void BombBlast::Update() {
    age_ += engine::Time::deltaTime();
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) {
        // A lifetime of 0 or less counts as finished, which avoids the division. At 0.25 s of 0.5,
        // t is 0.5: alpha 0.5, scale 1.3.
        const float t = lifeTime > 0.0f ? age_ / lifeTime : 1.0f;
        r->color.a = t < 1.0f ? 1.0f - t : 0.0f;
        const float s = 1.0f + 0.6f * (t < 1.0f ? t : 1.0f);
        transform().SetLocalScale({s, s, 1});
    }
    if (age_ >= lifeTime) engine::GameObject::Destroy(gameObject());
}

}  // namespace game
