/*
 * Opens the guide, passes page-button presses on to its pages and tears the whole thing down. What
 * PanelInit takes, SelfClose gives back: the back-key entry and, when this panel was the first one
 * open, the hub's panel state.
 */
#include "core/ui/DiscriptionsPanel.h"

#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/DiscriptionContent.h"
#include "core/ui/DiscriptionsPanelParts.h"
#include "engine/runtime/GameObject.h"

namespace game {

using namespace game::discriptionspanelparts;

CloseAction DiscriptionsPanel::SelfCloseAction() {
    engine::Ref<DiscriptionsPanel> self(this);
    return CloseAction{this, "SelfClose", [self] {
                           if (DiscriptionsPanel* p = self.Get()) p->SelfClose();
                       }};
}

void DiscriptionsPanel::PanelInit() {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(SelfCloseAction());
    // Asked before the hub is told of this panel, so the answer concerns panels opened earlier.
    // With one already open, setPause_ is false.
    setPause_ = !CommonCanvas::isSomeThingPanelOpen();
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelOpen();
    Se(0);
    gameObject()->SetActive(true);
}

void DiscriptionsPanel::OpenButton(int contentNum) {
    // The sign test comes first because a negative number cast to size_t turns huge. With three
    // pages, 0 to 2 pass.
    if (contentNum < 0 || static_cast<size_t>(contentNum) >= discriptionContents.size()) return;
    if (DiscriptionContent* c = discriptionContents[static_cast<size_t>(contentNum)].Get()) c->ContentInit();
}

void DiscriptionsPanel::SelfClose() {
    Se(1);
    if (CommonCanvas* hub = CommonCanvas::Instance(); hub && setPause_) hub->SomeThingPanelClose();
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(SelfCloseAction());
    // Pages still open go with the guide; their back-key entries go with them.
    for (auto& page : discriptionContents) {
        if (DiscriptionContent* c = page.Get()) {
            if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(c->SelfCloseAction());
        }
    }
    // Last, because the steps above still use this component and its page list.
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
