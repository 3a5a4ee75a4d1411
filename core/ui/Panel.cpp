/*
 * Ties a panel's opening and closing to the hub and the back key: Open notifies the hub and pushes
 * a close action, SelfClose undoes both. HoldPause and ReleasePause are a separate pair with their
 * own flag. Steps whose hub, back key or sound manager does not exist are skipped.
 */
#include "core/ui/Panel.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"

namespace game {

CloseAction Panel::SelfCloseAction() {
    // Held by reference, so an action still on the stack after the panel is destroyed does
    // nothing.
    engine::Ref<Panel> self(this);
    return CloseAction{this, "SelfClose", [self] {
                           if (Panel* p = self.Get()) p->SelfClose();
                       }};
}

void Panel::Open() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelOpen();
    AddCloseAction(SelfCloseAction());
}

void Panel::PanelInit() {
    Open();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
}

void Panel::PanelInit_NoneAudio() { Open(); }

void Panel::SelfClose() {
    // This new action must compare equal to the one Open pushed, so both come from
    // SelfCloseAction.
    DeleteCloseAction(SelfCloseAction());
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelClose();
}

void Panel::HoldPause() {
    if (heldPause_) return;
    // If panel A already holds the pause, panel B opened over it gets false, and B's release
    // leaves A's pause in place.
    if (CommonCanvas* hub = CommonCanvas::Instance()) heldPause_ = hub->TakePause();
}

void Panel::ReleasePause() {
    if (!heldPause_) return;
    heldPause_ = false;
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->ReturnPause(true);
}

void Panel::AddCloseAction(CloseAction action) {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->closeActionList.push_back(std::move(action));
}

void Panel::DeleteCloseAction(const CloseAction& action) {
    AndroidBackKey* k = AndroidBackKey::Instance();
    if (!k) return;
    // A panel opened twice has two entries, and one close removes just one of them.
    auto it = std::find(k->closeActionList.begin(), k->closeActionList.end(), action);
    if (it != k->closeActionList.end()) k->closeActionList.erase(it);
}

void Panel::Show() const { gameObject()->SetActive(true); }
void Panel::Hide() const { gameObject()->SetActive(false); }

}  // namespace game
