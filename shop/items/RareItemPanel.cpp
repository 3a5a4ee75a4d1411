/*
 * Opens and closes the read-only list of rare items: opening rebuilds the rows, then decides from
 * their visibility whether the empty text is needed.
 */
#include "shop/items/RareItemPanel.h"

#include "core/masterdata/RareItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "field/travel/TravelCommon.h"
#include "shop/items/ListRows.h"
#include "shop/items/RareItemContent.h"

namespace game {

void RareItemPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    travel::SystemSe(0);
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // BuildRows takes the table's pointer by reference, so a lasting null one stands in when there
    // is no master data; the list is then just emptied.
    static const std::unique_ptr<RareItemTable> none;
    items::BuildRows<RareItemContent>(rm ? rm->rareItemTable : none, ROW_TEMPLATE, contentParent.Get(), itemList);
    Show();
    ShowEmpty();
    items::FitHeight(*this, contentParent.Get());
}

void RareItemPanel::ShowEmpty() {
    bool any = false;
    for (const auto& ref : itemList) {
        // Rows for items not held are in itemList too, only hidden, so a list that is not empty
        // can still show nothing.
        if (const RareItemContent* c = ref.Get(); c && c->gameObject()->activeSelf()) any = true;
    }
    if (engine::GameObject* g = emptyLabel.Get()) g->SetActive(!any);
}

void RareItemPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void RareItemPanel::SelfClose() {
    // Takes back the close action that PanelInit added, so the two calls must stay paired.
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
