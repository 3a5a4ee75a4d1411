/*
 * Drives both ranking screens through the kind_ table. PanelInit takes the back key, the pause and
 * the loading overlay, then either shows the kept list at once or sends a request whose answer
 * arrives in RankingGetCallBack. What PanelInit took is given back by SelfClose or by the failure
 * branch of the callback, and open_ tells a late answer whether the screen is still wanted.
 */
#include "shop/online/RankingPanel.h"

#include <vector>

#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LoadingPanel.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "shop/online/FishRankingContent.h"
#include "shop/online/RaceRankingContent.h"

namespace game {

namespace {

LoadingPanel* Loading() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->loadingPanel.Get() : nullptr;
}

}  // namespace

void RankingPanel::PanelInit() {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(SelfCloseAction());
    open_ = true;
    // The list covers the play area: the field waits under it.
    HoldPause();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    if (LoadingPanel* l = Loading()) l->PanelInit();
    BackendMaster* backend = BackendMaster::Instance();
    if (!backend) {
        // Takes the failure path, which undoes the close action, pause and overlay set up above.
        RankingGetCallBack(0);
        return;
    }
    // The count is the only test for a kept list, so a list that came back empty is requested
    // again at the next opening.
    if (kind_.keptCount(*backend) == 0) {
        // Hidden until the reply comes.
        engine::Ref<RankingPanel> self(this);
        (backend->*kind_.request)([self](int n) {
            if (RankingPanel* p = self.Get()) p->RankingGetCallBack(n);
        });
        return;
    }
    CreateRankingContent();
    ShowList();
    if (LoadingPanel* l = Loading()) l->SelfClose();
}

// Appends one row per kept entry and does not clear first: the callback calls DeleteChild before
// it, and SelfClose leaves the content empty for the next opening.
void RankingPanel::CreateRankingContent() {
    BackendMaster* backend = BackendMaster::Instance();
    engine::GameObject* parent = contentParent.Get();
    if (!backend || !parent) return;
    const size_t count = kind_.keptCount(*backend);
    for (size_t num = 0; num < count; ++num) {
        engine::GameObject* row = engine::Prefabs::Instantiate(kind_.rowPrefab, parent);
        if (!row) return;
        // The position makes the names unique, such as FishRankingContent0 for the first row.
        row->SetName(std::string(kind_.rowPrefab) + std::to_string(num));
        row->SetActive(true);
        kind_.fillRow(*row, *backend, num);
    }
}

void RankingPanel::ShowList() {
    Show();
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

// Status 2 is success; any other value, including the 0 passed by PanelInit, is a failure. The
// overlay is closed in either case, even if the screen was closed meanwhile.
void RankingPanel::RankingGetCallBack(int n) {
    if (n == 2) {
        // A reply that comes after the screen was closed keeps the list (the client holds
        // it) but does not bring the screen back.
        if (open_) {
            DeleteChild();
            CreateRankingContent();
            ShowList();
        }
    } else {
        if (open_) {
            if (CommonCanvas* hub = CommonCanvas::Instance()) {
                if (CautionPanel* c = hub->cautionPanel.Get()) c->PanelInit(kind_.failureText);
            }
        }
        // The screen never showed: its back-key action goes too, so that the next back
        // key is not spent on it.
        DeleteCloseAction(SelfCloseAction());
        open_ = false;
        ReleasePause();
    }
    if (LoadingPanel* l = Loading()) l->SelfClose();
}

void RankingPanel::DeleteChild() {
    if (engine::GameObject* parent = contentParent.Get()) {
        // The rows are collected first, so the index loop does not depend on when Destroy takes
        // them out of the parent.
        std::vector<engine::GameObject*> rows;
        for (int i = 0; i < parent->transform().childCount(); ++i) rows.push_back(parent->transform().GetChild(i)->gameObject());
        for (engine::GameObject* row : rows) {
            // Deactivated as well, so an old row is out of sight whenever its destruction takes
            // place.
            row->SetActive(false);
            engine::GameObject::Destroy(row);
        }
    }
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void RankingPanel::SelfClose() {
    DeleteChild();
    DeleteCloseAction(SelfCloseAction());
    // Cleared so that an answer still on its way does not show the screen again.
    open_ = false;
    ReleasePause();
    Hide();
}

}  // namespace game
