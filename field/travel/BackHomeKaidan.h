#pragma once
// The stairs home at the bottom of a map: the hero walking in opens the confirmation.
#include "engine/runtime/Component.h"

namespace game {

class BackHomeKaidan : public engine::Component {
public:
    void HitHero();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
