#pragma once
// The material choice of the enchant attaching.

#include "core/ui/Panel.h"
#include "progression/enchant/ContentListPanel.h"

namespace engine {
class ScrollView;
}

namespace game {

class DrillEnchantSozaiSelectPanel : public ContentListPanel {};

}  // namespace game
