/*
 * Reads and empties an equip slot straight from the scene hierarchy, so the children of the slot's
 * object are the whole record of what it holds and no separate pointer has to be kept in step.
 */
#include "progression/drill/DrillParent.h"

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
#include "progression/drill/DrillPanelParts.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillpanelparts;

// Ends because DestroyNow unparents the child it destroys, so childCount falls during the loop; a
// plain deferred destroy would leave the count unchanged.
void DrillParent::ResetChild() {
    engine::Transform& t = gameObject()->transform();
    while (t.childCount() > 0) DestroyNow(t.GetChild(t.childCount() - 1)->gameObject());
}

// Looks at direct children only and returns the first with a DrillContent, skipping other objects.
// The pointer stays owned by the scene.
DrillContent* DrillParent::Held() const {
    const engine::Transform& t = gameObject()->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* c = t.GetChild(i)->gameObject()->GetComponent<DrillContent>()) return c;
    }
    return nullptr;
}

}  // namespace game
