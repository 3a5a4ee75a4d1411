#pragma once
// The material choice of the enchant attaching.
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

class DrillEnchantSozaiSelectPanel : public ContentListPanel {};

}  // namespace game
