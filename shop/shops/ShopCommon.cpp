/*
 * Gives the shop screens short, null-tolerant access to the save slot, the master tables, the
 * caution panel, sound and the header. Each call looks up its singleton afresh and keeps nothing.
 * The lookups return null when something is missing, which callers must check, while the actions
 * then do nothing.
 */
#include "shop/shops/ShopCommon.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"

namespace game::shop {

namespace {
// Takes the owning pointer by reference, so the table stays with ResourcesMaster and callers get
// only a borrowed row.
template <class Table>
const auto* RowOf(const std::unique_ptr<Table>& table, int n) {
    return table ? table->Row(n) : nullptr;
}
}  // namespace

// Points at the slot in play at the time of the call, so fetch it again instead of keeping it.
SaveSlot* Slot() { return SaveModel::Instance() ? &SaveModel::Instance()->GetNowSaveSlot() : nullptr; }

const ItemData* ItemRow(int n) { return ResourcesMaster::Instance() ? RowOf(ResourcesMaster::Instance()->itemTable, n) : nullptr; }
const RareItemData* RareItemRow(int n) {
    return ResourcesMaster::Instance() ? RowOf(ResourcesMaster::Instance()->rareItemTable, n) : nullptr;
}
const SozaiData* SozaiRow(int n) { return ResourcesMaster::Instance() ? RowOf(ResourcesMaster::Instance()->sozaiTable, n) : nullptr; }

void ShowCaution(const std::string& key) {
    CommonCanvas* hub = CommonCanvas::Instance();
    // The key is looked up in the localized caution texts, so callers pass a key and not the
    // finished message.
    if (CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr) c->PanelInit(LocalizationManager::CautionText(key));
}

void Se(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}

void HeaderUpdate() {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr) h->HeaderUpdate();
}

}  // namespace game::shop
