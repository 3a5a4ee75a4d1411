/*
 * Lists the current map's warp records as rows built from a template, and runs the trip back to
 * the surface. Opening fills the energy core count, chooses one of two ways to open, rebuilds the
 * rows and shows the panel. Closing undoes the way that was chosen, then destroys the rows and
 * hides the panel, so asSubPanel_ has to keep its value from opening to closing.
 */
#include "field/travel/WarpSelectPanel.h"

#include "core/save/SaveSlot.h"
#include "core/ui/ContentParentSize.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "field/travel/CampPanel.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpManager.h"
#include "field/travel/WarpSelectContent.h"

namespace game {

namespace {

// Row controls get the row's place in the list after their names, so that each can be
// found by name.
void SuffixNames(engine::GameObject* g, int index) {
    // The whole subtree gets the same number: in the third row, index 2, a child called "Name"
    // becomes "Name2".
    g->SetName(g->name() + std::to_string(index));
    engine::Transform& t = g->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (engine::Transform* c = t.GetChild(i)) SuffixNames(c->gameObject(), index);
    }
}

bool CampOpen() {
    CommonCanvas* hub = travel::Hub();
    CampPanel* c = hub ? hub->campPanel.Get() : nullptr;
    return c && c->isOpen();
}

}  // namespace

bool WarpSelectPanel::isOpen() const { return gameObject()->activeSelf(); }

void WarpSelectPanel::PanelInit(bool fromCamp) {
    // Leaving early while open keeps one opening to one closing; a second pass could add the close
    // action twice or change asSubPanel_ under the first.
    if (travel::VeilUp() || isOpen()) return;
    isCamp = fromCamp;
    SaveSlot* slot = travel::Slot();
    amountText.Set(travel::Join("x ", slot ? slot->GetSozaiData(ENERGY_CORE).haveAmount : 0));
    // Read from the camp panel itself rather than from fromCamp, and stored because the camp's
    // state may differ by the time this panel closes.
    asSubPanel_ = CampOpen();
    if (asSubPanel_) {
        AddCloseAction(SelfCloseAction());
        travel::SystemSe(0);
    } else {
        Panel::PanelInit();
    }
    PanelUpdate();
    Show();
    if (engine::GameObject* c = contentParent.Get()) {
        StartRoutine(ContentParentSize::ParentHeightChanger(engine::Ref<engine::RectTransform>(c->GetComponent<engine::RectTransform>())));
    }
}

void WarpSelectPanel::DestroyRows() {
    contentList.clear();
    if (engine::GameObject* parent = contentParent.Get()) {
        engine::Transform& t = parent->transform();
        // Goes through the parent's children, not contentList, so a row that lacked its component
        // is destroyed too. Counting down keeps the lower indices valid even if a child leaves the
        // list at once.
        for (int i = t.childCount() - 1; i >= 0; --i) {
            if (engine::Transform* c = t.GetChild(i)) engine::GameObject::Destroy(c->gameObject());
        }
    }
}

void WarpSelectPanel::PanelUpdate() {
    DestroyRows();
    SaveSlot* slot = travel::Slot();
    if (!slot) return;
    const int map = travel::CurrentMapNumber();
    for (size_t i = 0; i < slot->warpSaveDataList.size(); ++i) {
        if (slot->warpSaveDataList[i].mapNumber != map) continue;
        engine::GameObject* row = engine::Prefabs::Instantiate(ROW_TEMPLATE, contentParent.Get());
        WarpSelectContent* c = row ? row->GetComponent<WarpSelectContent>() : nullptr;
        if (!c) continue;
        // The name uses the place among the rows, ContentInit the place in the slot's whole list.
        // With records on maps 3, 5 and 3 and map 3 in play, the rows get suffixes 0 and 1 but
        // record numbers 0 and 2.
        SuffixNames(row, static_cast<int>(contentList.size()));
        c->ContentInit(static_cast<int>(i));
        contentList.emplace_back(c);
    }
}

void WarpSelectPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void WarpSelectPanel::WarpToBase() {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return;
    engine::Ref<WarpSelectPanel> self(this);
    TripRunner::Steps steps;
    steps.start = [] { travel::SystemSe(0); };
    steps.middle = [] { travel::LongSe(8); };
    steps.final = [] {
        if (MapMaster* map = travel::CurrentMap()) travel::MoveHeroInMap(travel::SurfaceCell(*map));
        if (WarpManager* wm = WarpManager::Current()) wm->UpdateWarpPointActive();
    };
    steps.closeStarter = [self] {
        if (WarpSelectPanel* p = self.Get(); p && p->isOpen()) p->SelfClose();
    };
    runner->Run(TripTable::BACK_TO_SURFACE, std::move(steps));
}

void WarpSelectPanel::SelfClose() {
    // The way it opened, whatever the caller said.
    if (asSubPanel_) {
        // Over the camp only the close action was added, so only that is taken back;
        // Panel::SelfClose would undo a Panel::PanelInit that never ran.
        DeleteCloseAction(SelfCloseAction());
    } else {
        Panel::SelfClose();
    }
    asSubPanel_ = false;
    DestroyRows();
    Hide();
}

}  // namespace game
