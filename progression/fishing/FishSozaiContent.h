#pragma once
// One species of the fish collection: its picture and best size; its button opens the
// species' detail.
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class FishSozaiContent : public engine::Component {
public:
    engine::Ref<engine::Image> fishImage;
    TextSlot sizeText;
    int saveNumber = -1;

    void ContentInit(int saveNum);
    void OpenFishDiscButton();
};

}  // namespace game
