#pragma once
// The enchant attaching result.

#include "core/ui/Panel.h"
#include "progression/enchant/ContentListPanel.h"

namespace engine {
class ScrollView;
}

namespace game {

class DrillEnchantResultPanel : public ContentListPanel {};

}  // namespace game
