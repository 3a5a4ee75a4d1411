/*
 * Fills the item list anew on each opening and keeps its empty label in step with the rows.
 * PanelInit builds the rows, shows the panel, then sets the label and the container's height;
 * ItemListUpdate refreshes the existing rows without rebuilding them.
 */
#include "shop/items/ItemPanel.h"

#include <string>

#include "core/masterdata/ItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "engine/ui/RectTransform.h"
#include "shop/items/ItemContent.h"
#include "shop/items/ListRows.h"

namespace game {

void ItemPanel::PanelInit() {
    Panel::PanelInit();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // BuildRows takes the table's holder, so an empty one that outlives the call stands in when
    // there is no master data.
    static const std::unique_ptr<ItemTable> none;
    items::BuildRows<ItemContent>(rm ? rm->itemTable : none, ROW_TEMPLATE, contentParent.Get(), itemList);
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SaveStoneData();
    Show();
    ShowEmpty();
    items::FitHeight(*this, contentParent.Get());
}

void ItemPanel::ItemListUpdate() {
    // Walks a copy, so a row's refresh may change itemList without upsetting the loop.
    for (const auto& ref : std::vector<engine::Ref<ItemContent>>(itemList)) {
        if (ItemContent* c = ref.Get()) c->CheckButtonEnable();
    }
    ShowEmpty();
}

void ItemPanel::ShowEmpty() {
    bool any = false;
    for (const auto& ref : itemList) {
        // Hidden rows do not count: a list holding only never-held kinds still shows the label.
        if (const ItemContent* c = ref.Get(); c && c->gameObject()->activeSelf()) any = true;
    }
    if (engine::GameObject* g = emptyLabel.Get()) g->SetActive(!any);
}

void ItemPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void ItemPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
}

ItemContent* ItemPanel::RowOf(int kind) const {
    for (const auto& ref : itemList) {
        if (ItemContent* c = ref.Get(); c && c->saveNumber == kind) return c;
    }
    return nullptr;
}

}  // namespace game
