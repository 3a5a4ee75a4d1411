/*
 * Rebuilds the material list from the master table at each opening, then lets PanelUpdate refresh
 * the counts of the existing rows without rebuilding them.
 */
#include "progression/status/SozaiPanel.h"

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiTable.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/Workshop.h"
#include "progression/status/CollectionList.h"
#include "progression/status/SozaiContent.h"

namespace game {

void SozaiPanel::PanelInit() {
    Panel::PanelInit();
    // The old references go together with the old rows, so reopening doesn't append a second set
    // and PanelUpdate visits just the current rows.
    contentList.clear();
    collection::ClearRows(contentParent);
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (rm && rm->sozaiTable) {
        const auto& rows = rm->sozaiTable->masters;
        for (size_t n = 0; n < rows.size(); ++n) {
            // The table index n is the material number handed to the row, so skipped entries leave
            // gaps: with entry 1 unreleased, the rows carry 0, 2 and so on.
            if (rows[n].Release == 0) continue;
            if (auto* c = collection::MakeRow<SozaiContent>(contentPrefab, contentParent, static_cast<int>(n))) {
                c->ContentInit(static_cast<int>(n));
                contentList.emplace_back(c);
            }
        }
    }
    Show();
    StartRoutine(ContentParentSize::ParentHeightChanger(contentParent));
    if (CommonCanvas* hub = workshop::Hub()) hub->SaveStoneData();
}

void SozaiPanel::PanelUpdate() {
    for (auto& r : contentList) {
        if (SozaiContent* c = r.Get()) c->AmountUpdate();
    }
}

void SozaiPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void SozaiPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
}

bool SozaiPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
