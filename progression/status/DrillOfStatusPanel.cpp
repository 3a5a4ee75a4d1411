/*
 * Looks up the drill saved for one equip slot and draws it, with the cell and the details button
 * hidden when no drill is found for the slot.
 */
#include "progression/status/DrillOfStatusPanel.h"

#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/Workshop.h"

namespace game {

int DrillOfStatusPanel::DrillId() const {
    SaveSlot* s = workshop::Slot();
    if (!s || slotNum < 0 || slotNum >= HeroStatusSaveData::EQUIP_SLOT_COUNT) return 0;
    return s->heroData.activeDrillUniqueIdList[static_cast<size_t>(slotNum)];
}

// Compares slot numbers, not drill ids, so an empty slot can be the one in hand and still turns
// red.
bool DrillOfStatusPanel::isInHand() const {
    SaveSlot* s = workshop::Slot();
    return s && s->heroData.setDrillIndex == slotNum;
}

void DrillOfStatusPanel::ContentInit(int slot) {
    slotNum = slot;
    DrillSaveData* d = workshop::FindDrill(DrillId());
    DrillContent* c = drillContent.Get();
    if (d && c) c->ContentInit(d);
    if (c) c->gameObject()->SetActive(d != nullptr);
    if (engine::GameObject* b = discButton.Get()) b->SetActive(d != nullptr);
    // The background is redrawn for an empty slot too.
    SelectDrill();
}

void DrillOfStatusPanel::SelectDrill() {
    if (engine::Image* img = bg.Get()) img->color = isInHand() ? engine::Color{1, 0, 0, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

}  // namespace game
