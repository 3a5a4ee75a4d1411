#pragma once
#include <string>

#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"

namespace game {

// The persistent layer drawn under the field (the pet-creation effect). Single instance:
// a later copy destroys its own object.
class UnderEffectCanvas : public engine::Component, public SingleInstance<UnderEffectCanvas> {
public:
    std::string summonEffect;  // template name

    void Awake() override;
    void OnDestroy() override;
    engine::GameObject* ShowPetCreateEffect(engine::Vector3 pos);
};

}  // namespace game
