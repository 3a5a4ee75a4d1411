/*
 * Shows one enchant in the list and handles its two taps, the favourite mark and the pick.
 * ContentInit fixes the row's number, which indexes both the master table and the save records;
 * each refresh then reads both again, so the row keeps no copy of the stock. A pick goes back
 * through the list panel, which closes and passes it on.
 */
#include "progression/enchant/AddEnchantContent.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/AddEnchantPanelParts.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"

namespace game {

using namespace workshop;

using namespace game::addenchantpanelparts;

void AddEnchantContent::ContentInit(int num) {
    saveNumber = num;
    ContentUpdate();
}

void AddEnchantContent::ContentUpdate() {
    const EnchantSaveData* rec = Record(saveNumber);
    const EnchantData* row = EnchantRow(saveNumber);
    SaveSlot* s = Slot();
    // A hidden row stays in the panel's list, so a later update can bring it back, for example
    // when the favourites filter is turned off.
    if (!rec || !row || !rec->isFirstGot || (s && s->isEnchantFab && !rec->isFab)) {
        gameObject()->SetActive(false);
        return;
    }
    fabToggle.Set(rec->isFab);
    // An enchant once obtained but now at 0 stays visible; it just cannot be picked.
    myButton.Set(rec->haveAmount > 0);
    if (const std::string stars = enchant::RankStars(row->Rank); !stars.empty()) rankText.Set(stars);
    // Rank 5 and above get the rainbow background, rank 4 does not.
    if (engine::GameObject* r = rainbowBG.Get()) r->SetActive(row->Rank > 4);
    nameText.Set(row->enchantName());
    amountText.Set(enchant::TimesText(rec->haveAmount));
    disc.Set(row->enchantDisc());
    gameObject()->SetActive(true);
}

void AddEnchantContent::PressFab() {
    if (EnchantSaveData* rec = Record(saveNumber)) rec->isFab = fabToggle.value;
    // With the filter on, clearing the mark makes the row vanish at once.
    ContentUpdate();
}

void AddEnchantContent::PressMyButton() {
    CommonCanvas* hub = Hub();
    // While the draw panel is open a tap on a row picks nothing.
    if (CreateEnchantPanel* draws = hub ? hub->createEnchantPanel.Get() : nullptr; draws && draws->isOpen()) return;
    AddEnchantPanel* list = List();
    if (!list || list->isGousei) return;
    const EnchantSaveData* rec = Record(saveNumber);
    if (!rec || rec->haveAmount <= 0) return;
    // The number is stored before closing, because SelfClose calls SetEnchant on the receiving
    // panel. SelfClose also destroys the rows, this one included, so it has to remain the last
    // step.
    list->currentEnchantNumber = saveNumber;
    list->SelfClose();
}

}  // namespace game
