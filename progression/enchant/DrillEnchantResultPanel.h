#pragma once
// The enchant attaching result.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "progression/enchant/ContentListPanel.h"

namespace engine {
class ScrollView;
}

namespace game {

class DrillEnchantResultPanel : public ContentListPanel {};

}  // namespace game
