#pragma once
// The arrow home at the edge of a map's surface: a touch saves and goes home to the home
// cave, with no question. The return position in the home cave is recorded for the map
// left.
#include "engine/runtime/Component.h"

namespace game {

class BackHomeYazirushi : public engine::Component {
public:
    // False when the trip did not start (another trip is under way).
    bool HitHero();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
