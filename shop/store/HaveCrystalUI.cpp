/*
 * Formats the account's paid and free crystal counts into two texts, which stay as they were while
 * no save exists.
 */
#include "shop/store/HaveCrystalUI.h"

#include "core/save/SaveModel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextFormat.h"

namespace game {

// A count of 5 gives the label and "+5", 0 gives the label, a space and "0".
std::string HaveCrystalUI::FreeLine(int freeCrystal) {
    std::string label;
    if (LocalizationManager* l = LocalizationManager::Instance()) label = l->GetLocalizedKakinValue("無償");
    return Concat({label, freeCrystal > 0 ? "+" : " ", FormatN0(freeCrystal)});
}

void HaveCrystalUI::UpdateText() {
    SaveModel* save = SaveModel::Instance();
    if (!save) return;
    crystalAmountText.Set(FormatN0(save->commonSaveData.crystal));
    freeCrystalAmountText.Set(FreeLine(save->commonSaveData.freeCrystal));
}

}  // namespace game
