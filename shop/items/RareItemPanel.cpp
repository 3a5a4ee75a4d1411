#include "shop/items/RareItemPanel.h"

#include "core/masterdata/RareItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "engine/runtime/Prefab.h"
#include "field/travel/TravelCommon.h"
#include "shop/items/ListRows.h"
#include "shop/items/RareItemContent.h"

namespace game {

void RareItemPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    travel::SystemSe(0);
    items::DestroyChildren(contentParent.Get());
    itemList.clear();
    ResourcesMaster* rm = ResourcesMaster::Instance;
    if (rm && rm->rareItemTable) {
        const auto& rows = rm->rareItemTable->masters;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Release == 0) continue;
            engine::GameObject* obj = engine::Prefabs::Instantiate(ROW_TEMPLATE, contentParent.Get());
            RareItemContent* c = obj ? obj->GetComponent<RareItemContent>() : nullptr;
            if (!c) continue;
            items::SuffixNames(obj, static_cast<int>(i));
            c->ContentInit(static_cast<int>(i));
            itemList.emplace_back(c);
        }
    }
    Show();
    items::FitHeight(*this, contentParent.Get());
}

void RareItemPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void RareItemPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
