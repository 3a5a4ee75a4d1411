#pragma once
#include "engine/runtime/Component.h"
#include "field/map/FishingPointStatus.h"

namespace game {

// A fishing spot on the field: stands on its cell and reacts when the hero walks in.
class FishingPoint : public engine::Component {
public:
    FishingPointStatus status;
    int index = 0;  // the spot's place in the map's list

    void FishingPointInit(const FishingPointStatus& s, int spotIndex);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The answer of the fish-record upload: nothing to do with it.
    void Callback(int /*num*/) {}
};

}  // namespace game
