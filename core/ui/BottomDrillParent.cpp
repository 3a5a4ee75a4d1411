/*
 * Fills the drill bar's buttons from the save and keeps track of the selected one. ContentInit
 * lets each button load its slot, then selects the saved index. SelectDrill moves the highlight
 * without touching the save; a pressed button stores its own index first and then calls it.
 * UpdateSlider passes a durability refresh on to the buttons.
 */
#include "core/ui/BottomDrillParent.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ctime>
#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BottomDrillButton.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

void BottomDrillParent::ContentInit() {
    for (size_t i = 0; i < drillButtons.size(); ++i) {
        if (BottomDrillButton* b = drillButtons[i].Get()) b->ContentInit(static_cast<int>(i));
    }
    // Selection comes last because each button's ContentInit repaints it in dColor, which would
    // wipe the highlight.
    if (SaveSlot* s = FrameHooks::Slot()) SelectDrill(s->heroData.setDrillIndex);
}

// The index comes from the save: one outside the bar leaves no button selected.
void BottomDrillParent::SelectDrill(int index) {
    if (BottomDrillButton* prev = selectedButton.Get()) prev->SetBgColor(dColor);
    selectedButton.Reset();
    if (index < 0 || static_cast<size_t>(index) >= drillButtons.size()) {
        spdlog::warn("drill bar: equip slot {} outside the bar", index);
        return;
    }
    selectedButton = drillButtons[static_cast<size_t>(index)];
    if (BottomDrillButton* b = selectedButton.Get()) b->SetBgColor(selectColor);
}

void BottomDrillParent::UpdateSlider() {
    for (auto& b : drillButtons) {
        if (BottomDrillButton* p = b.Get()) p->ChangeDurability();
    }
}

}  // namespace game
