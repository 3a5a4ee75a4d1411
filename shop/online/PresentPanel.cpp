/*
 * Runs a gift code from the text field to the server and shows the answer. PressMyButton raises
 * the loading overlay and starts AfterPress on the hub, which a frame later calls PressSend. If a
 * request started, GotData empties the field, shows the caution and closes the overlay; otherwise
 * AfterPress drops the code and closes the overlay after a short wait. Each path must end in
 * CloseLoading, or the overlay would stay up.
 */
#include "shop/online/PresentPanel.h"

#include "core/audio/SoundManager.h"
#include "core/server/BackendMaster.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {

namespace {

void CloseLoading() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (LoadingPanel* l = hub->loadingPanel.Get()) l->SelfClose();
    }
}

// Runs on the hub, which outlives the screen: closing the screen meanwhile still
// closes the overlay.
engine::Routine AfterPress(engine::Ref<PresentPanel> self) {
    co_await engine::NextFrame();
    PresentPanel* p = self.Get();
    // Once the request is under way its callback owns closing the overlay, so the routine must
    // stop here.
    if (p && p->PressSend()) co_return;
    if (p) {
        p->DropCode();
    }
    // Reached too when the panel is gone, since the overlay still has to be closed. The panel
    // pointer is not used after this wait.
    co_await engine::WaitSeconds(PresentPanel::kDropCloseSeconds);
    CloseLoading();
}

}  // namespace

std::string PresentPanel::StatusText(int num, const std::string& serverMessage) {
    switch (num) {
        case 2: {
            std::string text = LocalizationManager::CautionText(kGrantedKey);
            // The line break is added only between two non-empty parts: with an empty caution text
            // the server's message stands alone, without a blank first line.
            if (!serverMessage.empty()) text += (text.empty() ? "" : "\n") + serverMessage;
            return text;
        }
        case 1:
            return LocalizationManager::CautionText("ギフトコード無効");
        case 3:
            return LocalizationManager::CautionText("ギフトコード使用済み");
        default:
            return LocalizationManager::CautionText("通信失敗");
    }
}

std::string PresentPanel::Code() const {
    const engine::InputField* f = codeField.Get();
    return f ? f->text() : std::string();
}

void PresentPanel::EmptyField() {
    // The silent write does not reach the field's listener, so ChangeText is called by hand; with
    // 0 characters it disables the send button.
    if (engine::InputField* f = codeField.Get()) f->SetTextWithoutNotify("");
    ChangeText();
}

void PresentPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    // The gift-code box sits over the dimmed play area: the field waits under it.
    HoldPause();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    EmptyField();
    Show();
}

void PresentPanel::ChangeText() {
    // Counts characters, not bytes, so multi-byte text is measured as the player sees it. Five
    // characters enable the button, yet PressSend still drops them because it wants exactly seven.
    if (engine::Button* b = myButton.Get()) b->SetInteractable(BackendMaster::CharacterCount(Code()) >= kMinEnabledLength);
}

void PresentPanel::PressMyButton() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (LoadingPanel* l = hub->loadingPanel.Get()) l->PanelInit();
        // Blocks a second press in the frame before AfterPress runs.
        if (engine::Button* b = myButton.Get()) b->SetInteractable(false);
        hub->StartRoutine(AfterPress(engine::Ref<PresentPanel>(this)));
    }
}

bool PresentPanel::PressSend() {
    // Only codes that reach the server count toward the six of a run.
    if (count >= kMaxSends || BackendMaster::CharacterCount(Code()) != kCodeLength) return false;
    BackendMaster* backend = BackendMaster::Instance();
    if (!backend) return false;
    engine::Ref<PresentPanel> self(this);
    // A false return means no request started: nothing is counted and AfterPress cleans up.
    if (!backend->GetPresentData(
            [self](int num) {
                if (PresentPanel* p = self.Get()) {
                    p->GotData(num);
                } else {
                    // With the panel destroyed there is no GotData to close the overlay, so the
                    // callback does it.
                    CloseLoading();
                }
            },
            Code())) {
        return false;
    }
    // Counted after the start succeeded: from 5 it goes to 6, and the next press is refused.
    ++count;
    return true;
}

void PresentPanel::DropCode() { EmptyField(); }

void PresentPanel::GotData(int num) {
    EmptyField();
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        const BackendMaster* backend = BackendMaster::Instance();
        const std::string message = num == 2 && backend ? backend->presentMessage : std::string();
        if (CautionPanel* c = hub->cautionPanel.Get()) c->PanelInit(StatusText(num, message));
        if (num == 2) {
            // A grant changes what the player owns, so the header is refreshed on this status
            // only.
            if (HeaderPanel* h = hub->headerPanel.Get()) h->HeaderUpdate();
        }
    }
    CloseLoading();
}

void PresentPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    ReleasePause();
    Hide();
}

}  // namespace game
