/*
 * Shows or hides its object by whether the save slot's kakinItemKouka entry is above zero; a
 * missing slot or an item outside the table counts as not running.
 */
#include "progression/status/BuffShowContent.h"

#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "progression/drill/Workshop.h"

namespace game {

bool BuffShowContent::Running(int item) {
    SaveSlot* s = workshop::Slot();
    return s && item >= 0 && item < SaveSlot::KAKIN_ITEM_COUNT && s->kakinItemKouka[static_cast<size_t>(item)] > 0;
}

void BuffShowContent::ContentInit() { gameObject()->SetActive(Running(itemName)); }

}  // namespace game
