/*
 * Opens and closes a panel that adds no content of its own here: opening runs the shared panel
 * setup and shows the object, closing drops the close action and hides it.
 */
#include "progression/enchant/ContentListPanel.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextColorUtility.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "core/ui/LocalizationManager.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"

namespace game {

using namespace workshop;

// The object's active flag is the whole open state, so no separate flag has to be kept in step
// with it.
bool ContentListPanel::isOpen() const { return gameObject()->activeSelf(); }

void ContentListPanel::PanelInit() {
    Panel::PanelInit();
    Show();
}

void ContentListPanel::SelfClose() {
    // Removed before hiding, so the action does not stay registered for a panel that is no longer
    // shown. Unlike the workshop menu, this close neither saves nor calls the hub.
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
