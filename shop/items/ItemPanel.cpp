#include "shop/items/ItemPanel.h"

#include <string>

#include "core/masterdata/ItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "shop/items/ItemContent.h"
#include "shop/items/ListRows.h"

namespace game {

void ItemPanel::PanelInit() {
    Panel::PanelInit();
    items::DestroyChildren(contentParent.Get());
    itemList.clear();
    ResourcesMaster* rm = ResourcesMaster::Instance;
    if (rm && rm->itemTable) {
        const auto& rows = rm->itemTable->masters;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Release == 0) continue;
            engine::GameObject* obj = engine::Prefabs::Instantiate(ROW_TEMPLATE, contentParent.Get());
            ItemContent* c = obj ? obj->GetComponent<ItemContent>() : nullptr;
            if (!c) continue;
            items::SuffixNames(obj, static_cast<int>(i));
            c->ContentInit(static_cast<int>(i));
            itemList.emplace_back(c);
        }
    }
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SaveStoneData();
    Show();
    items::FitHeight(*this, contentParent.Get());
}

void ItemPanel::ItemListUpdate() {
    for (const auto& ref : std::vector<engine::Ref<ItemContent>>(itemList)) {
        if (ItemContent* c = ref.Get()) c->CheckButtonEnable();
    }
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
