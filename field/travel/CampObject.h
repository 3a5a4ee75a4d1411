#pragma once
// The camp on the home cave's surface: the hero walking in opens the camp panel.
#include "engine/runtime/Component.h"

namespace game {

class CampObject : public engine::Component {
public:
    void HitHero();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
