#pragma once
// One row of the rare-item list: picture, name, description and held count (no use).
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

class RareItemContent : public engine::Component {
public:
    TextSlot amountText;
    TextSlot nameText;
    TextSlot disc;
    engine::Ref<engine::Image> itemImage;
    int saveNumber = -1;

    // A rare item never held hides its row.
    void ContentInit(int saveNum);
};

}  // namespace game
