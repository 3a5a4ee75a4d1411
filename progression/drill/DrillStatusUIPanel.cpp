/*
 * Opens and closes the stand-alone view of one drill. Both ways in meet in PanelInitForDrill,
 * which looks the drill up by uniqueId, fills the DrillStatusUI with it and then shows the panel.
 */
#include "progression/drill/DrillStatusUIPanel.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <unordered_map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillStatusUI.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

bool DrillStatusUIPanel::isOpen() const { return gameObject()->activeSelf(); }

void DrillStatusUIPanel::PanelInit(DrillContent* dc) {
    if (!dc) return;
    PanelInitForDrill(dc->uniqueId);
}

// An id without a drill returns before the base PanelInit, so the panel stays as it was, open or
// closed.
void DrillStatusUIPanel::PanelInitForDrill(int uniqueId) {
    DrillSaveData* d = FindDrill(uniqueId);
    if (!d) return;
    Panel::PanelInit();
    // Filled before Show, so the panel does not come up with the previous drill's values.
    if (DrillStatusUI* ui = drillStatusUI.Get()) ui->StatusInit(d);
    Show();
}

// Takes the close action back before hiding, so none stays registered for a hidden panel.
void DrillStatusUIPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
