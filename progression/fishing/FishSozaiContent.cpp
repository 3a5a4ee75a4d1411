/*
 * Shows one fish row's picture and best size in the collection list. ContentInit must run before
 * the button is used, since the button hands the row number kept there to the hub's detail panel.
 */
#include "progression/fishing/FishSozaiContent.h"

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/ui/Image.h"
#include "progression/drill/Workshop.h"
#include "progression/fishing/FishDiscPanel.h"
#include "progression/fishing/FishingRules.h"

namespace game {

void FishSozaiContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    SaveSlot* slot = workshop::Slot();
    // Without a slot the size is formatted from 0.
    sizeText.Set(fishing::SizeText(slot ? slot->GetFishSaveData(saveNum).maxSize : 0));
    if (engine::Image* img = fishImage.Get()) workshop::SetSprite(img, fishing::FishSprite(saveNum));
}

void FishSozaiContent::OpenFishDiscButton() {
    CommonCanvas* hub = workshop::Hub();
    if (FishDiscPanel* d = hub ? hub->fishDiscPanel.Get() : nullptr) d->PanelInit(saveNumber);
}

}  // namespace game
