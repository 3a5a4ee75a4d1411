/*
 * Builds the boss rows afresh from the stone table at each opening and keeps references to them in
 * contentList. Between openings PanelUpdate refreshes the counts of the existing rows. Bosses not
 * yet met get a row as well, which BossContent hides.
 */
#include "progression/status/BossPanel.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneTable.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/Workshop.h"
#include "progression/status/BossContent.h"
#include "progression/status/CollectionList.h"

namespace game {

void BossPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    // The references are dropped before their rows are destroyed, so the list holds none to a dead
    // row.
    contentList.clear();
    collection::ClearRows(contentParent);
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (rm && rm->stoneTable) {
        const auto& rows = rm->stoneTable->masters;
        for (size_t n = 0; n < rows.size(); ++n) {
            // Skipped rows still advance n: it is the table row, and thus the save number, not a
            // position in the list. The boss in table row 12 is 12 even if it is listed first.
            if (rows[n].Release == 0 || rows[n].Category != 10) continue;
            if (auto* c = collection::MakeRow<BossContent>(contentPrefab, contentParent, static_cast<int>(n))) {
                c->ContentInit(static_cast<int>(n));
                contentList.emplace_back(c);
            }
        }
    }
    Show();
    StartRoutine(ContentParentSize::ParentHeightChanger(contentParent));
    if (CommonCanvas* hub = workshop::Hub()) hub->SaveStoneData();
}

// Touches the counts alone. A boss met, or a first pet captured, since the opening shows its row,
// bonus and switch at the next PanelInit.
void BossPanel::PanelUpdate() {
    for (auto& r : contentList) {
        if (BossContent* c = r.Get()) c->AmountUpdate();
    }
}

BossContent* BossPanel::RowOf(int saveNum) const {
    for (const auto& r : contentList) {
        if (BossContent* c = r.Get(); c && c->saveNumber == saveNum) return c;
    }
    return nullptr;
}

void BossPanel::SetNormalizedPos() {
    // 1 is the top of the list, 0 the bottom.
    if (engine::ScrollView* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void BossPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
