/*
 * Runs the title screen: it asks the server for its version, holds the start and slot buttons
 * until the answer, and takes each press to a dialog, a web page or a scene. The answer arrives in
 * Callback, which either opens the gate startAllowed_ or shows the update prompt. Past the gate,
 * PressStart loads the game when consent is stored and otherwise opens the consent dialog, whose
 * agreement is saved before the prologue loads.
 */
#include "core/startup/TitleMaster.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/startup/DataLoadPanel.h"
#include "core/startup/DouiPanel.h"
#include "core/startup/SlotSelectPanel.h"
#include "core/startup/StartupScenes.h"
#include "core/startup/StoreKakuninPanel.h"
#include "core/startup/TitleUi.h"
#include "core/ui/YesNoPanel.h"
#include "engine/config/Settings.h"
#include "core/ui/LocalizationManager.h"
#include "engine/device/Device.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// The Ref is resolved after the wait, because the title may have been destroyed during that frame.
engine::Routine ShowIdNextFrame(engine::Ref<TitleMaster> self) {
    co_await engine::NextFrame();
    if (TitleMaster* t = self.Get()) t->UpdateUserIdText();
}
}  // namespace

void TitleMaster::Awake() { SetStartEnabled(false); }

void TitleMaster::SetStartEnabled(bool on) {
    if (startButton) startButton->SetInteractable(on);
    if (slotButton) slotButton->SetInteractable(on);
}

void TitleMaster::Start() {
    engine::Time::SetTargetFrameRate(60);
    // The link to the other game is kept for Japanese only; in another language the button is
    // removed.
    if (!LocalizationManager::JapaneseChosen() && tarskButton) {
        engine::GameObject::Destroy(tarskButton->gameObject());
    }
    if (versionText) versionText->text = "Ver." + engine::Device::ApplicationVersion();
    if (BackendMaster* backend = BackendMaster::Instance()) {
        engine::Ref<TitleMaster> self(this);
        // The answer can come after the title is gone, so the callback goes through a Ref.
        backend->GetVersion([self](int v) {
            if (TitleMaster* t = self.Get()) t->Callback(v);
        });
    } else {
        // No server client counts as a failed answer.
        Callback(0);
    }
    StartRoutine(ShowIdNextFrame(engine::Ref<TitleMaster>(this)));
}

void TitleMaster::Callback(int versionNum) {
    // With the app at "1.2.3", which converts to 123, an answer of 124 shows the prompt, while 123
    // or less lets the player start. An app version that cannot be read converts to 0 and is below
    // any positive answer.
    if (versionNum == 0 || ConvertVersionString(engine::Device::ApplicationVersion()) < versionNum) {
        // 0 is every failure: no answer, or one that is not a number.
        auto reason = versionNum == 0 ? StoreKakuninPanel::Reason::ServerUnreachable : StoreKakuninPanel::Reason::NewVersion;
        if (engine::GameObject* prompt = storeKakuninPanel.Get()) {
            if (auto* p = prompt->GetComponent<StoreKakuninPanel>()) {
                p->Show(reason);
            } else {
                prompt->SetActive(true);
            }
        }
        SetStartEnabled(false);
        startAllowed_ = false;
        return;
    }
    // Runs before the buttons are enabled, so the map key is dealt with before a game can be
    // started.
    StartPatch();
    startAllowed_ = true;
    SetStartEnabled(true);
}

int TitleMaster::ConvertVersionString(const std::string& versionString) {
    std::string digits;
    for (char c : versionString) {
        if (c != '.') digits += c;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole string has to be a number: "1.2b" stops at the b and gives 0, as do an empty
    // string and a value too large for int.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        spdlog::error("Failed to convert version string to number");
        return 0;
    }
    return value;
}

void TitleMaster::StartPatch() {
    SaveModel* save = SaveModel::Instance();
    // The flag lets this run once per save; later title visits return here.
    if (!save || save->commonSaveData.isPatch68) return;
    save->commonSaveData.isPatch68 = true;
    if (MapSaveModel* maps = MapSaveModel::Instance()) maps->DeleteMapKey();
}

void TitleMaster::UpdateUserIdText() {
    SaveModel* save = SaveModel::Instance();
    if (!save || !userIdText) return;
    userIdText->text = save->commonSaveData.firstDataSendBool ? "ID: " + save->commonSaveData.userID : "ID: ---";
}

void TitleMaster::PressStart() {
    if (!startAllowed_) return;
    title::PlaySystemSE(0);
    SaveModel* save = SaveModel::Instance();
    // A save without a player ID goes no further than the load scene's error, the
    // consent included (agreeing would write the save).
    if (save && (save->commonSaveData.isKiyaku || !save->identityError().empty())) {
        title::LoadScene("Load");
    } else {
        OpenConsent();
    }
}

void TitleMaster::OpenConsent() {
    if (douiPanel) douiPanel->Init();
}

void TitleMaster::PressPuraporiStartButton() {
    title::PlaySystemSE(0);
    if (SaveModel* save = SaveModel::Instance()) {
        // Saved before the scene changes, so the consent is not asked for again.
        save->commonSaveData.isKiyaku = true;
        save->SaveCall();
    }
    if (douiPanel) douiPanel->SelfClose();
    MoveScene();
}

void TitleMaster::MoveScene() { title::LoadScene("Prologue"); }

void TitleMaster::PressTarskButton() { engine::Device::OpenURL(engine::Settings::Get().otherGameStoreUrl); }

void TitleMaster::OpenSite() { engine::Device::OpenURL(engine::Settings::Get().privacyPolicyUrl); }

void TitleMaster::DataReset() {
    if (SaveModel* save = SaveModel::Instance()) save->ResetCall();
}

void TitleMaster::OpenDataReset() {
    YesNoPanel* dialog = dataResetPanel.Get();
    if (!dialog) return;
    title::PlaySystemSE(0);
    engine::Ref<TitleMaster> self(this);
    dialog->PanelInit([self](int answer) {
        if (TitleMaster* t = self.Get()) t->DataResetAnswer(answer);
    });
}

void TitleMaster::DataResetAnswer(int answer) {
    // 1 is the yes; any other answer keeps the save.
    if (answer != 1) {
        title::PlaySystemSE(1);
        return;
    }
    title::PlaySystemSE(0);
    DataReset();
    // The fields dug under the old save go with it: the fresh save starts in new caves.
    if (MapSaveModel* maps = MapSaveModel::Instance()) {
        maps->DeleteMapKey();
        // Covers map numbers 0 to 49; a map numbered 50 or more would need a higher bound.
        for (int map = 0; map < 50; ++map) maps->DeleteMapData(map);
    }
    // The title again, built from the fresh save (its ID, its slots, the consent).
    title::LoadScene(StartupScenes::TITLE);
}

void TitleMaster::OpenDataLoad() {
    if (dataLoadPanel) dataLoadPanel->PanelInit();
}

void TitleMaster::OpenSlotSelect() {
    if (!startAllowed_) return;
    if (slotSelectPanel) slotSelectPanel->PanelInit();
}

}  // namespace game
