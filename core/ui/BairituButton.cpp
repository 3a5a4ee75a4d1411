/*
 * Steps a multiplier through a list and shows it as text such as "x10". The position lives in the
 * save slot, one field per kind; ChangeBairitu moves it and BairituInit turns it into bairitu and
 * the label.
 */
#include "core/ui/BairituButton.h"

#include <spdlog/spdlog.h>

#include "core/save/SaveSlot.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/TextFormat.h"

namespace game {

// Returns a reference, so callers write straight into the slot. Bank leaves the switch and takes
// the final return.
int& BairituButton::SavedIndex(SaveSlot& slot, BairituType type) {
    switch (type) {
        case BairituType::Sozai: return slot.sozaiSellBairituIndex;
        case BairituType::StatusPoint: return slot.statusPointBairituIndex;
        case BairituType::Bomb: return slot.createBombBairituIndex;
        case BairituType::Tenke: return slot.createTenkeBairituIndex;
        case BairituType::Awaken: return slot.awakenBairituIndex;
        case BairituType::Bank: break;
    }
    return slot.bankBairituIndex;
}

int BairituButton::IncrementList(int index, int length) {
    const int next = index + 1;
    // With three steps, index 1 gives 2, and index 2 gives 3, which wraps to 0.
    return (next >= length || next < 0) ? 0 : next;
}

// The index comes from the save document: one outside the list goes back to 0.
void BairituButton::BairituInit() {
    SaveSlot* slot = FrameHooks::Slot();
    if (!slot) return;
    // Must precede the range check, whose warning computes size() - 1.
    if (bairituRateList.empty()) {
        spdlog::error("BairituButton: empty step list");
        return;
    }
    int& index = SavedIndex(*slot, selectedType);
    if (index < 0 || static_cast<size_t>(index) >= bairituRateList.size()) {
        spdlog::warn("BairituButton: saved step index {} outside 0..{}; using 0", index, bairituRateList.size() - 1);
        index = 0;
    }
    bairitu = bairituRateList[static_cast<size_t>(index)];
    std::string text = "x";
    text += FormatN0(bairitu);
    amountText.Set(std::move(text));
}

void BairituButton::ChangeBairitu() {
    SaveSlot* slot = FrameHooks::Slot();
    if (!slot) return;
    int& index = SavedIndex(*slot, selectedType);
    index = IncrementList(index, static_cast<int>(bairituRateList.size()));
    // Refreshes bairitu and the label; with an empty list both keep their old values.
    BairituInit();
}

}  // namespace game
