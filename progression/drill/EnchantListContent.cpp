/*
 * Fills one enchant row from the enchant table, or hides the whole row when there is nothing to
 * show.
 */
#include "progression/drill/EnchantListContent.h"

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
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillPanelParts.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillpanelparts;

// The number is kept even when the row ends up hidden, so enchantNum tells what was asked for, not
// what is visible.
void EnchantListContent::ContentInit(int num) {
    enchantNum = num;
    const EnchantData* row = num >= 0 ? EnchantRow(num) : nullptr;
    if (!row) {
        // A negative number hides the row silently; only a number that has no table row is logged.
        if (num >= 0) spdlog::warn("workshop: enchant row {} is not in the loaded enchant table", num);
        // Name and frame flag are cleared too, so a hidden row does not keep the previous
        // enchant's state.
        enchantName.Set("");
        wakuShown = false;
        gameObject()->SetActive(false);
        return;
    }
    enchantName.Set(row->enchantName());
    // Rank 5 and above gets the frame, rank 4 does not.
    wakuShown = row->Rank > 4;
    SetShown(waku, wakuShown);
    gameObject()->SetActive(true);
}

}  // namespace game
