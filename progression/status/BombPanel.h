#pragma once
// The bomb panel over the status menu: the recipe's cost rows for the chosen multiplier,
// the count held, and the long-press confirmation that crafts up to the multiplier
// without passing the most bombs that can be held. Its close leaves the pause to the
// menu beneath and refreshes it.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace game {

class BairituButton;
class NagaoshiButton;
class UseSozaiContent;

class BombPanel : public Panel {
public:
    engine::Ref<NagaoshiButton> createButton;
    TextSlot cationText;
    TextSlot bombAmountText;
    std::vector<engine::Ref<UseSozaiContent>> useSozaiContents;
    engine::Ref<BairituButton> bairituButton;
    // The recipe of one bomb: (material, amount) rows.
    std::array<std::pair<int, int>, 3> needSozaiList{{{1, 1}, {5, 3}, {51, 1}}};
    int bombMaxAmount = 10000;
    int makeAmount = 0;

    void PanelInit() override;
    void ReLoad();
    void OnLongPressComplete();
    void UseSozai();
    void SelfClose() override;
    bool isOpen() const;

    // The multiplier m as a 32-bit count (1 without a multiplier button).
    int Multiplier() const;
    // The materials of n bombs, rows of one material summed.
    std::map<int, int> NeedsFor(int n) const;
};

}  // namespace game
