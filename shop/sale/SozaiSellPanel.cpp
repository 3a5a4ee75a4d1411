/*
 * Rebuilds the sale list from the slot in play, adds up what the rows have picked, and turns the
 * picks into gold when the long press completes. The rows themselves hold the picks. CalcNowValue
 * sums them into totalValue and afterAmount, which both the texts and the sale read, so it has to
 * run before either uses them. A completed sale and a reset both end in PanelUpdate, which
 * replaces the rows and so drops the picks.
 */
#include "shop/sale/SozaiSellPanel.h"

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "shop/sale/SozaiSellContent.h"
#include "shop/shops/ShopCommon.h"

namespace game {

namespace {
// Compares a with the room left under INT64_MAX instead of adding first: with b = 10, an a above
// INT64_MAX - 10 gives INT64_MAX. b must not be negative, or the subtraction itself would
// overflow.
int64_t SatAdd(int64_t a, int64_t b) { return a > INT64_MAX - b ? INT64_MAX : a + b; }

// A row and its parts carry the material's number, so that each control has a name of
// its own ("SozaiSellContent12", "SozaiSellContentAdd12").
void NameRow(engine::GameObject* obj, const std::string& n) {
    obj->SetName(obj->name() + n);
    for (int i = 0; i < obj->transform().childCount(); ++i) NameRow(obj->transform().GetChild(i)->gameObject(), n);
}
}  // namespace

void SozaiSellPanel::PanelInit() {
    // Taken before the base PanelInit, so that it tells of what was open beneath this panel.
    // SelfClose lifts the pause only if nothing was.
    openedOverPause_ = CommonCanvas::isSomeThingPanelOpen();
    Panel::PanelInit();
    engine::Ref<SozaiSellPanel> self(this);
    if (NagaoshiButton* n = nagaoshiButton.Get()) {
        n->NagaoshiInit([self] {
            if (SozaiSellPanel* p = self.Get()) p->OnLongPressComplete();
        });
        n->SetNagaoShiEnable(true);
    }
    if (BairituButton* b = bairituButton.Get()) b->BairituInit();
    Show();
    PanelUpdate();
}

int64_t SozaiSellPanel::Step() const {
    const BairituButton* b = bairituButton.Get();
    return b && b->bairitu > 0 ? b->bairitu : 1;
}

void SozaiSellPanel::PanelUpdate() {
    if (engine::GameObject* parent = contentParent.Get()) {
        // Runs from the last child down, so the indices still to visit stay valid even if a child
        // leaves the list at once.
        for (int i = parent->transform().childCount() - 1; i >= 0; --i) {
            engine::GameObject::Destroy(parent->transform().GetChild(i)->gameObject());
        }
    }
    contentList.clear();
    SaveSlot* slot = shop::Slot();
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (slot && rm && rm->sozaiTable) {
        const auto& rows = rm->sozaiTable->masters;
        for (size_t i = 0; i < rows.size(); ++i) {
            const int n = static_cast<int>(i);
            // The index is both the table row and the save record, so skipped rows must not shift
            // it: with only materials 0 and 2 held, the two rows are numbered 0 and 2.
            if (rows[i].Release == 0 || slot->GetSozaiData(n).haveAmount <= 0) continue;
            engine::GameObject* made = engine::Prefabs::Instantiate(contentPrefab, contentParent.Get());
            auto* row = made ? made->GetComponent<SozaiSellContent>() : nullptr;
            if (!row) continue;
            NameRow(made, std::to_string(n));
            row->panel = this;
            row->ContentInit(n);
            contentList.emplace_back(row);
        }
    }
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
    totalValue = 0;
    afterAmount = slot ? slot->gold : 0;
    TextUpdate();
    Show();
}

void SozaiSellPanel::CalcNowValue() {
    int64_t total = 0;
    for (const auto& ref : contentList) {
        if (const SozaiSellContent* c = ref.Get()) total = SatAdd(total, c->GetValue());
    }
    totalValue = total;
    SaveSlot* slot = shop::Slot();
    afterAmount = SatAdd(totalValue, slot ? slot->gold : 0);
}

void SozaiSellPanel::TextUpdate() {
    CalcNowValue();
    totalValueText.Set(FormatN0(totalValue));
    afterAmountText.Set(FormatN0(afterAmount));
}

void SozaiSellPanel::OnLongPressComplete() {
    SaveSlot* slot = shop::Slot();
    // The gold of this moment: drops may have added some since the last pick.
    CalcNowValue();
    if (!slot || totalValue <= 0) {
        shop::Se(1);
        return;
    }
    // With a limit of 1000, 900 gold and picks worth 300, afterAmount is 1200 and surplus 200: the
    // purse ends at 1000 and the bank gains 200. The bank's room is found by subtraction, so the
    // check does not overflow.
    const int64_t limit = ResourcesMaster::GetMaxMoney();
    const int64_t surplus = afterAmount > limit ? afterAmount - limit : 0;
    if (surplus > 0 && (slot->bankGold < 0 || surplus > ResourcesMaster::MAX_BANK_AMOUNT - slot->bankGold)) {
        // The bank cannot take what the purse cannot hold: nothing is sold, and the
        // player is told why.
        shop::Se(1);
        shop::ShowCaution("銀行満杯");
        return;
    }
    // Runs after the checks, so a refused sale leaves the materials alone. The payout below uses
    // the afterAmount computed before this loop. Walking a copy keeps the iteration valid if
    // contentList changes meanwhile.
    for (const auto& ref : std::vector<engine::Ref<SozaiSellContent>>(contentList)) {
        if (SozaiSellContent* c = ref.Get()) c->SellContent();
    }
    if (surplus == 0) {
        slot->gold = afterAmount;
    } else {
        slot->bankGold += surplus;
        slot->gold = limit;
        shop::ShowCaution("売却溢れ");
    }
    shop::Se(6);
    shop::HeaderUpdate();
    PanelUpdate();
}

void SozaiSellPanel::Reset() {
    shop::Se(1);
    PanelUpdate();
}

void SozaiSellPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
    if (!openedOverPause_) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelClose();
    }
}

bool SozaiSellPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
