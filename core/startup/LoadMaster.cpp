#include "core/startup/LoadMaster.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/server/BackendMaster.h"
#include "core/startup/DeathPenalty.h"
#include "core/startup/StartupHooks.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/LocalizationManager.h"

namespace game {

namespace {
void CloseLoadingOverlay() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (LoadingPanel* p = hub->loadingPanel.Get()) p->SelfClose();
    }
}
}  // namespace

void LoadMaster::Start() {
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (LoadingPanel* p = hub->loadingPanel.Get()) p->PanelInit();
    }
    StartRoutine(LoadData(engine::Ref<LoadMaster>(this)));
}

engine::Routine LoadMaster::LoadData(engine::Ref<LoadMaster> self) {
    co_await engine::NextFrame();
    while (!ResourcesMaster::Instance() || !ResourcesMaster::Instance()->isLoaded) {
        // A table that did not load never will: say so instead of loading for ever.
        if (ResourcesMaster::Instance() && ResourcesMaster::Instance()->failedStep() != 0) {
            if (self) self->ShowLoadError(ResourcesMaster::Instance()->failureReason());
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    SaveModel* save = SaveModel::Instance();
    if (!save) {
        spdlog::error("load scene: no save model");
        co_return;
    }
    // No player ID could be made: the game cannot go on with this save, and says so.
    if (!save->identityError().empty()) {
        self->ShowLoadError(save->identityError(), kNoIdentityKey);
        co_return;
    }
    if (save->commonSaveData.isTakeOvered) {
        StartupHooks::Call(StartupHooks::openTakeOverPanel);
        CloseLoadingOverlay();
        self->finished_ = true;
        co_return;
    }
    ApplyMigrations(*save);
    save->SaveCall();
    VersionCheck(*save);
    self->LoadSaveMap();
    if (!self->loadError_) self->finished_ = true;
}

void LoadMaster::ShowLoadError(const std::string& reason, const char* textKey) {
    spdlog::error("load scene: the game cannot go on ({}); showing the load error", reason);
    loadError_ = true;
    std::string text = LocalizationManager::HomeText(textKey);
    if (text.empty()) text = "The game data could not be loaded.";
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (LoadingPanel* p = hub->loadingPanel.Get()) p->ShowError(text);
    }
}

void LoadMaster::ApplyMigrations(SaveModel& save) {
    CommonSaveData& common = save.commonSaveData;
    if (!common.isPatch51) {
        common.isPatch51 = true;
        common.hikitugiEnableCount = 3;
    }
    if (!common.isPatch93) {
        common.isPatch93 = true;
        SaveSlot& slot = save.GetNowSaveSlot();
        EnchantSaveData& oldRecord = slot.GetEnchantData(OLD_ENCHANT);
        if (oldRecord.haveAmount > 0) {
            int amount = oldRecord.haveAmount;
            slot.GetEnchantData(NEW_ENCHANT).AddAmount(amount);
            slot.GetEnchantData(OLD_ENCHANT).haveAmount = 0;
        }
        for (DrillSaveData& drill : slot.drillSaveList) {
            for (int& e : drill.enchantNumList) {
                if (e == OLD_ENCHANT) e = NEW_ENCHANT;
            }
        }
    }
    if (!common.isPatch97) {
        common.isPatch97 = true;
        // Every slot, not only the one in play: an artifact whose switch the panel hides
        // (artifact 18) could never be switched on by hand in another slot.
        for (SaveSlot& slot : save.saveSlots) slot.KokuinToggleBool.fill(true);
    }
}

void LoadMaster::VersionCheck(SaveModel& save) {
    // The allowance goes back to 3 once per version increase; an equal or newer stored version
    // changes nothing.
    if (save.commonSaveData.currentVersion < BackendMaster::VERSION_CODE) {
        save.commonSaveData.currentVersion = BackendMaster::VERSION_CODE;
        save.commonSaveData.hikitugiEnableCount = 3;
    }
}

void LoadMaster::LoadSaveMap() {
    SaveModel* save = SaveModel::Instance();
    if (!save) return;
    SaveSlot& slot = save->GetNowSaveSlot();
    if (slot.isDeading) {
        ApplyDeathPenalty(slot);
        slot.currentMapNumber = 0;
        slot.isDeading = false;
    }
    int mapNum = slot.currentMapNumber;
    // Maps of 50 and above are never resumed; a number that names no map is not either.
    bool known = !StartupHooks::mapExists || StartupHooks::mapExists(mapNum);
    if (mapNum >= 50 || mapNum < 0 || !known) {
        if (mapNum < 50 && mapNum != 0) spdlog::warn("saved map {} does not exist: entering map 0", mapNum);
        slot.currentMapNumber = 0;
        mapNum = 0;
    }
    // The home map is where every other way ends: without its scene the game cannot go
    // on, and says so as for a table that does not load.
    if (StartupHooks::mapExists && !StartupHooks::mapExists(mapNum)) {
        std::string why = StartupHooks::mapMissingReason ? StartupHooks::mapMissingReason(mapNum) : "";
        if (why.empty()) why = "map " + std::to_string(mapNum) + " has no scene";
        ShowLoadError(why);
        return;
    }
    StartupHooks::Call(StartupHooks::openWarpVeil);
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->GoToNextMap(mapNum);
}

}  // namespace game
