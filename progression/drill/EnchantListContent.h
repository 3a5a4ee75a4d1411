#pragma once
// One enchant row of a drill's detail view.

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game {

// One enchant row.
class EnchantListContent : public engine::Component {
public:
    TextSlot enchantName;
    engine::Ref<engine::GameObject> waku;  // the top rank's frame
    bool wakuShown = false;
    int enchantNum = -1;

    void ContentInit(int enchantNum);
};

}  // namespace game
