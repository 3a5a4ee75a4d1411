#pragma once
// The held crystals of a shop: the paid ones, and the free ones after the kakin text
// "無償" (with "+" while there are any).
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

class HaveCrystalUI : public engine::Component {
public:
    TextSlot crystalAmountText;
    TextSlot freeCrystalAmountText;

    void UpdateText();
    // The free line for a count of free crystals.
    static std::string FreeLine(int freeCrystal);
};

}  // namespace game
