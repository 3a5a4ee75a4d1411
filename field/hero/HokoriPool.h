#pragma once
// The pool of the dust puffs.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "field/hero/Hokori.h"

namespace game {

class HeroMoveManager;

class HokoriPool : public engine::Component {
public:
    engine::Ref<engine::GameObject> hokoriParent;
    // The puff template (built from this picture); null pictures still make puffs.
    engine::SpritePtr hokoriSprite;
    int sortingOrder = 99;
    std::vector<engine::Ref<Hokori>> objectPool;
    engine::Ref<engine::GameObject> hokoriPos;
    float hokoriTimer = 0.0f;
    float hokoriTime = 0.1f;
    engine::Ref<HeroMoveManager> parent;

    void InitializePool(HeroMoveManager* owner);
    Hokori* GetPooledObject();
    void LateUpdate() override;
    // Puffs played so far.
    int played() const { return played_; }

private:
    int played_ = 0;
};

}  // namespace game
