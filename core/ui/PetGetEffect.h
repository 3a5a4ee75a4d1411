#pragma once
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

// The picture of a boss captured as a pet: shown 1.5 s, shrinks away in 0.1 s and is
// removed.
class PetGetEffect : public engine::Component {
public:
    engine::Ref<engine::Image> charaImage;
    // Shows the stone table row num's picture (none while the table is not loaded).
    void ContentInit(int num);
};

}  // namespace game
