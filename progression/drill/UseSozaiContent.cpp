/*
 * Shows what each material of a recipe costs against what the player holds, and tells whether it
 * is enough. InitRows first sums the needs per material, then passes each row its own need and the
 * shared total.
 */
#include "progression/drill/UseSozaiContent.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

bool UseSozaiContent::ContentInit(int num, int need, int total) {
    saveNumber = num;
    needAmount = need;
    if (num < 0) {
        gameObject()->SetActive(false);
        return true;
    }
    // The total covers at least this row's own need.
    total = std::max(total, need);
    SetSprite(sozaiImage.Get(), SozaiSprite(num));
    const SozaiData* row = SozaiRow(num);
    sozaiName.Set((row ? row->sozaiName() : std::string()) + " x " + std::to_string(need));
    const int have = Held(num);
    // Holding 12 with a total of 8 reads "12 → 4", even if this row alone needs 5.
    if (have >= total) {
        calcText.Set(std::to_string(have) + " → " + std::to_string(static_cast<int64_t>(have) - total));
    } else {
        calcText.Set("<color=red>" + std::to_string(have) + "</color> → 0");
    }
    gameObject()->SetActive(true);
    return have >= total;
}

bool UseSozaiContent::InitRows(const std::vector<engine::Ref<UseSozaiContent>>& contents,
                               const std::vector<std::pair<int, int>>& rows) {
    // Two rows of 5 and 4 of one material share a total of 9. With 7 held, each alone would look
    // covered, but both show as short.
    const std::map<int, int> needs = Needs(rows);
    bool enough = true;
    for (size_t k = 0; k < contents.size() && k < rows.size(); ++k) {
        UseSozaiContent* u = contents[k].Get();
        if (!u) continue;
        const auto [num, need] = rows[k];
        auto it = needs.find(num);
        // ContentInit stands before the && so that rows after a shortage are still filled. Needs
        // leaves out negative materials, hence the fallback to the row's own need.
        enough = u->ContentInit(num, need, it == needs.end() ? need : it->second) && enough;
    }
    return enough;
}

}  // namespace game
