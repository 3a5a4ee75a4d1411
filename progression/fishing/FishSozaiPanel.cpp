/*
 * Lists the fish caught in the current save slot, rebuilt from scratch at each opening. PanelInit
 * walks the fish table, makes the rows, shows the empty label if none came out and starts the
 * height routine; SetNormalizedPos is a separate call for after the rows exist.
 */
#include "progression/fishing/FishSozaiPanel.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/FishTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/ContentParentSize.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/Workshop.h"
#include "progression/fishing/FishSozaiContent.h"
#include "progression/status/CollectionList.h"

namespace game {

void FishSozaiPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    // Old rows go before new ones are made; otherwise a second opening would add to the first
    // list.
    contentList.clear();
    collection::ClearRows(contentParent);
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    SaveSlot* slot = workshop::Slot();
    if (rm && rm->fishTable && slot) {
        const auto& rows = rm->fishTable->All();
        // The table index is also the save index, so n counts the whole table and not the rows
        // shown: with rows 1 and 2 filtered out, row 3 still gets 3.
        for (size_t n = 0; n < rows.size(); ++n) {
            if (rows[n].Release == 0 || !slot->GetFishSaveData(static_cast<int>(n)).isFirstGot) continue;
            if (auto* c = collection::MakeRow<FishSozaiContent>(contentPrefab, contentParent, static_cast<int>(n))) {
                c->ContentInit(static_cast<int>(n));
                contentList.emplace_back(c);
            }
        }
    }
    if (engine::GameObject* g = emptyLabel.Get()) g->SetActive(contentList.empty());
    Show();
    StartRoutine(ContentParentSize::ParentHeightChanger(contentParent));
}

void FishSozaiPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void FishSozaiPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
