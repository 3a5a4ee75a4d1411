/*
 * Fills the detail view of one fish row from the master data, the save slot and the placed
 * descriptions, then shows it. Opening registers a close action that SelfClose removes again, so
 * the two must stay paired.
 */
#include "progression/fishing/FishDiscPanel.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveSlot.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Image.h"
#include "progression/drill/Workshop.h"
#include "core/masterdata/FishSozaiData.h"
#include "progression/fishing/FishingRules.h"

namespace game {

void FishDiscPanel::PanelInit(int num) {
    AddCloseAction(SelfCloseAction());
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    saveNum = num;
    const FishSozaiData* row = fishing::FishRow(num);
    fishName.Set(row ? row->fishName() : std::string());
    SaveSlot* slot = workshop::Slot();
    // Without a slot a default record stands in, so the amount and size texts are still written.
    const FishSaveData rec = slot ? slot->GetFishSaveData(num) : FishSaveData{};
    fishAmount.Set(Concat({"x", FormatN0(rec.haveAmount)}));
    if (num >= 0 && static_cast<size_t>(num) < discList.size()) fishDisc.Set(discList[static_cast<size_t>(num)]);
    if (engine::Image* img = fishImage.Get()) workshop::SetSprite(img, fishing::FishSprite(num));
    sizeText.Set(fishing::MaxSizeText(rec.maxSize));
    Show();
}

void FishDiscPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
