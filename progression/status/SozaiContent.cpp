/*
 * Fills one material row from the save. ContentInit stores the number and sets count and picture,
 * or hides the row; AmountUpdate and the detail button rely on that stored number.
 */
#include "progression/status/SozaiContent.h"

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/drill/Workshop.h"
#include "progression/status/CollectionRules.h"
#include "progression/status/SozaiDiscPanel.h"

namespace game {

void SozaiContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    SaveSlot* slot = workshop::Slot();
    // The first-got flag decides, not the count, so a material used down to 0 stays listed with
    // its count.
    if (!slot || !slot->GetSozaiData(saveNum).isFirstGot) {
        gameObject()->SetActive(false);
        return;
    }
    AmountUpdate();
    if (engine::Image* img = sozaiImage.Get()) workshop::SetSprite(img, workshop::SozaiSprite(saveNum));
    gameObject()->SetActive(true);
}

void SozaiContent::AmountUpdate() {
    SaveSlot* slot = workshop::Slot();
    if (!slot) return;
    amountText.Set(collection::SozaiAmountText(slot->GetSozaiData(saveNumber).haveAmount, ResourcesMaster::GetSozaiMaxAmount()));
}

void SozaiContent::OpenItemDiscButton() {
    CommonCanvas* hub = workshop::Hub();
    if (SozaiDiscPanel* d = hub ? hub->sozaiDiscPanel.Get() : nullptr) d->PanelInit(saveNumber);
}

}  // namespace game
