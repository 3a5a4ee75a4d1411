#pragma once
// The step-multiplier button: cycles through bairituRateList; the chosen index of each
// kind is kept in the save slot.
#include <cstdint>
#include <vector>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

class SaveSlot;

class BairituButton : public engine::Component {
public:
    enum class BairituType {
        Sozai = 0,
        StatusPoint = 1,
        Bomb = 2,
        Tenke = 3,
        Awaken = 4,
        Bank = 5
    };

    BairituType selectedType = BairituType::Sozai;
    std::vector<int64_t> bairituRateList;
    int64_t bairitu = 1;
    TextSlot amountText;

    void BairituInit();
    void ChangeBairitu();

    // The slot's index field of a kind.
    static int& SavedIndex(SaveSlot& slot, BairituType type);
    // index + 1, or 0 past the end.
    static int IncrementList(int index, int length);
};

}  // namespace game
