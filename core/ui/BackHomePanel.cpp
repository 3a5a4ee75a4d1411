#include "core/ui/BackHomePanel.h"

#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

namespace game {

namespace {
void Quit() {
    if (FrameHooks::quitApplication) {
        FrameHooks::quitApplication();
    } else if (engine::Game* g = engine::Game::Current()) {
        g->Quit();
    }
}
}  // namespace

CloseAction BackHomePanel::SelfCloseAction() {
    engine::Ref<BackHomePanel> self(this);
    return CloseAction{this, "SelfClose", [self] {
                           if (BackHomePanel* p = self.Get()) p->SelfClose();
                       }};
}

void BackHomePanel::PanelInit() {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(SelfCloseAction());
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelOpen();
    gameObject()->SetActive(true);
}

// Quits only once the save has reached the disk: the stored field is written a frame
// after the snapshot, so quitting at once would lose it.
void BackHomePanel::BackToTitle() {
    if (quitting_) return;
    quitting_ = true;
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        hub->SaveStoneData([] { Quit(); });
    } else {
        Quit();
    }
}

void BackHomePanel::SelfClose() {
    if (quitting_) return;
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelClose();
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(SelfCloseAction());
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
