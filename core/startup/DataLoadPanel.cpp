/*
 * Drives one take-over download from the title screen: the typed password and player ID enable the
 * load button, LoadData starts the request, and CallBack acts on its status. The requestRunning_
 * flag ties these together, keeping the button off and a second request out until the reply comes.
 * On status 2 the backend has already overlaid the downloaded save on SaveModel, so what remains
 * is to adjust and store it, drop the old resumable maps and notify the server.
 */
#include "core/startup/DataLoadPanel.h"

#include <spdlog/spdlog.h>

#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/startup/TitleErrorPanel.h"
#include "core/startup/TitleMaster.h"
#include "core/startup/TitleUi.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {

void DataLoadPanel::PanelInit() {
    title::PlaySystemSE(0);
    engine::Ref<DataLoadPanel> self(this);
    title::PushClose(this, "SelfClose", [self] {
        if (self) self->SelfClose();
    });
    if (inputField) inputField->SetText("");
    if (idInputField) idInputField->SetText("");
    CheckPassword();
    gameObject()->SetActive(true);
}

// A 9-character password with a 12-character ID enables the button; 8 with 12 does not, nor does
// any input while a request runs.
void DataLoadPanel::CheckPassword() {
    if (!loadButton) return;
    // Characters, not bytes: the fields hold what the player typed.
    bool ok = inputField && idInputField && BackendMaster::CharacterCount(inputField->text()) == PASSWORD_LENGTH &&
              BackendMaster::CharacterCount(idInputField->text()) == ID_LENGTH;
    loadButton->SetInteractable(ok && !requestRunning_);
}

void DataLoadPanel::SetOverlay(bool on) {
    if (requestOverlay) requestOverlay->SetActive(on);
}

void DataLoadPanel::LoadData() {
    BackendMaster* backend = BackendMaster::Instance();
    if (!backend || !inputField || !idInputField || requestRunning_) return;
    engine::Ref<DataLoadPanel> self(this);
    // The reply may come after the panel (or the scene) is gone: reach it weakly.
    bool started = backend->GetSaveData(
        [self](int num) {
            if (DataLoadPanel* p = self.Get()) p->CallBack(num);
        },
        inputField->text(), idInputField->text());
    // False means no callback will come, so setting requestRunning_ anyway would leave the button
    // off with nothing to clear it.
    if (!started) return;
    requestRunning_ = true;
    SetOverlay(true);
    CheckPassword();
}

void DataLoadPanel::CallBack(int num) {
    requestRunning_ = false;
    SetOverlay(false);
    CheckPassword();
    if (num == 0 || num == 1) {
        OpenErrorDialog();
        return;
    }
    if (num != 2) return;
    SaveModel* save = SaveModel::Instance();
    if (!save) return;
    SelfClose();
    // While this flag is set, uploads are silenced and the load scene stops at the take-over
    // panel, so it is cleared before SaveCall stores the save.
    save->commonSaveData.isTakeOvered = false;
    // The fetched save starts on the home map: set before it is written.
    save->GetNowSaveSlot().currentMapNumber = 0;
    save->SaveCall();
    // This device's stored fields belong to the old save: every resumable map goes.
    if (MapSaveModel* maps = MapSaveModel::Instance()) {
        maps->DeleteMapKey();
        for (int m = 0; m < MapSaveModel::FIRST_UNSTORED_MAP; ++m) maps->DeleteMapData(m);
        maps->DeleteMapData(MapSaveModel::VAULT_MAP);
    }
    if (BackendMaster* backend = BackendMaster::Instance()) backend->SendSavedData();
    if (TitleMaster* t = engine::World::Get().FindObjectOfType<TitleMaster>()) t->UpdateUserIdText();
}

void DataLoadPanel::OpenErrorDialog() {
    if (errorPanel) errorPanel->Init();
}

void DataLoadPanel::CloseErrorDialog() {
    // Both fields come back empty, so a failed attempt is typed again in full.
    PanelInit();
    if (errorPanel) errorPanel->SelfClose();
}

void DataLoadPanel::StoreCheck() { engine::Device::OpenURL(engine::Settings::Get().storePageUrl); }

void DataLoadPanel::SelfClose() {
    title::PlaySystemSE(1);
    title::PopClose(this, "SelfClose");
    gameObject()->SetActive(false);
}

}  // namespace game
