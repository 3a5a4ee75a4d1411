/*
 * Issues the ID and password for moving a save to another device. PanelInit opens the screen with
 * the issue button disabled and EnableLater frees it after a delay; PressTakeOverButton takes one
 * from the allowance and uploads the save; CallBack then shows the result or refunds the allowance
 * and shows the error. uploading_ blocks closing and further presses during the upload, and
 * answered_ keeps one press from being answered twice.
 */
#include "shop/online/TakeOverPanel.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/LocalizationManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

void Sound(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}

engine::Routine EnableLater(engine::Ref<TakeOverPanel> self) {
    co_await engine::WaitSeconds(TakeOverPanel::kEnableDelaySeconds);
    if (TakeOverPanel* p = self.Get()) p->EnableTakeOverButton();
}

}  // namespace

// Built afresh for adding and for deleting, so the owner and name are the same both times.
CloseAction TakeOverPanel::ErrorCloseAction() {
    engine::Ref<TakeOverPanel> self(this);
    return CloseAction{this, "ErrorCloseButton", [self] {
                           if (TakeOverPanel* p = self.Get()) p->ErrorCloseButton();
                       }};
}

void TakeOverPanel::SetButtons(bool takeOver, bool close) {
    if (engine::Button* b = takeOverButton.Get()) b->SetInteractable(takeOver);
    if (engine::Button* b = closeButton.Get()) b->SetInteractable(close);
}

bool TakeOverPanel::ResultShown() const {
    const engine::GameObject* r = takeOveredPanel.Get();
    return r && r->activeSelf();
}

void TakeOverPanel::PanelInit() {
    SaveModel* save = SaveModel::Instance();
    if (!save) return;
    CommonSaveData& c = save->commonSaveData;
    // Once issued, the screen goes straight to the result and registers no close action, as it is
    // not meant to close.
    if (c.isTakeOvered) {
        OpenTakeOveredPanel();
        Show();
        return;
    }
    hikitugiCountText.Set(LocalizationManager::HomeText("残り引継ぎ可能回数") + ": " + std::to_string(c.hikitugiEnableCount));
    AddCloseAction(SelfCloseAction());
    Sound(0);
    if (engine::GameObject* r = takeOveredPanel.Get()) r->SetActive(false);
    if (engine::GameObject* e = errorPanel.Get()) e->SetActive(false);
    SetButtons(false, true);
    Show();
    // Stops a delay left from an earlier opening, which could otherwise enable the button too
    // soon.
    if (enableRoutine_) StopRoutine(enableRoutine_);
    enableRoutine_ = {};
    // With no allowance left the routine is not started and the button stays disabled.
    if (c.hikitugiEnableCount > 0) enableRoutine_ = StartRoutine(EnableLater(engine::Ref<TakeOverPanel>(this)));
}

void TakeOverPanel::EnableTakeOverButton() {
    enableRoutine_ = {};
    if (engine::Button* b = takeOverButton.Get()) b->SetInteractable(true);
}

void TakeOverPanel::PressTakeOverButton() {
    SaveModel* save = SaveModel::Instance();
    if (!save || uploading_) return;
    Sound(0);
    SetButtons(false, false);
    CommonSaveData& c = save->commonSaveData;
    // The allowance is taken before the upload (the uploaded save already counts it).
    c.hikitugiEnableCount -= 1;
    c.isRestore = false;
    uploading_ = true;
    // Reset before the send, since the callback may run inside SendSaveData. If it reports a
    // failure there and the call also returns false, a second CallBack would refund twice: 3
    // becomes 2, then 3, then wrongly 4.
    answered_ = false;
    engine::Ref<TakeOverPanel> self(this);
    BackendMaster* backend = BackendMaster::Instance();
    const bool started = backend && backend->SendSaveData([self](int num) {
        if (TakeOverPanel* p = self.Get()) p->CallBack(num);
    });
    // A request that never started (another one under way, no client) fails at once,
    // unless the client already said so.
    if (!started && !answered_) CallBack(0);
}

void TakeOverPanel::CallBack(int num) {
    answered_ = true;
    // Cleared before the error screen opens, because ErrorCloseButton ends in SelfClose, which
    // does nothing during an upload.
    uploading_ = false;
    SaveModel* save = SaveModel::Instance();
    if (!save) return;
    CommonSaveData& c = save->commonSaveData;
    if (num == 2) {
        c.isTakeOvered = true;
        OpenTakeOveredPanel();
    } else {
        OpenErrorPanel();
        // Gives back the one taken at the press, so a failed upload costs nothing.
        c.hikitugiEnableCount += 1;
    }
    // Saved on both outcomes, to keep either the issued mark or the refunded count.
    save->SaveCall();
}

void TakeOverPanel::OpenTakeOveredPanel() {
    if (SaveModel* save = SaveModel::Instance()) {
        userIdText.Set(save->commonSaveData.userID);
        passwordText.Set(save->commonSaveData.pass);
    }
    if (engine::GameObject* r = takeOveredPanel.Get()) r->SetActive(true);
}

void TakeOverPanel::OpenErrorPanel() {
    // Added on top of the panel's own close action; ErrorCloseButton removes this one and
    // SelfClose the other.
    AddCloseAction(ErrorCloseAction());
    Sound(0);
    if (engine::GameObject* e = errorPanel.Get()) e->SetActive(true);
}

void TakeOverPanel::ErrorCloseButton() {
    if (engine::GameObject* e = errorPanel.Get()) e->SetActive(false);
    DeleteCloseAction(ErrorCloseAction());
    SelfClose();
}

// Reopens the result when the save is already marked as issued; otherwise it does nothing.
void TakeOverPanel::CheckTakeOvered() {
    SaveModel* save = SaveModel::Instance();
    if (!save || !save->commonSaveData.isTakeOvered) return;
    PanelInit();
    OpenTakeOveredPanel();
}

void TakeOverPanel::SelfClose() {
    // The result screen stays for good, and so does the screen while the upload runs
    // (the back key is ignored like the disabled close button), so that a success always
    // shows the ID and password.
    if (ResultShown() || uploading_) return;
    Sound(1);
    // Ends a pending delay, so the issue button is not enabled on a closed screen.
    if (enableRoutine_) StopRoutine(enableRoutine_);
    enableRoutine_ = {};
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
