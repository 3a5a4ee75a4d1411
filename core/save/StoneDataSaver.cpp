/*
 * Adds the play time since the last call to the current slot, then takes one of two ways to write.
 * A changed field that may be stored goes to the map saver, which carries on with the document and
 * the loading overlay; otherwise the document is written here and the overlay closed at once. The
 * field arrives through fieldProvider, so this code needs no field manager, and an unset provider
 * counts as no field.
 */
#include "core/save/StoneDataSaver.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "engine/device/Device.h"

namespace game {

engine::Seam<std::optional<StoneDataSaver::Field>()> StoneDataSaver::fieldProvider{"StoneDataSaver.fieldProvider"};

namespace {
// The device's local clock (tests replace it there).
std::chrono::system_clock::time_point Now() { return engine::Device::Now(); }

void CloseLoadingPanel() {
    if (MapSaveModel::closeLoadingPanel) MapSaveModel::closeLoadingPanel();
}
}  // namespace

void StoneDataSaver::Awake() { ClaimInstance(this, Keep::InItsScene, Later::StaysIdle); }

void StoneDataSaver::OnDestroy() { ReleaseInstance(this); }

void StoneDataSaver::StartClock() {
    startTime = Now();
    clockStarted_ = true;
}

void StoneDataSaver::SaveStoneData() {
    SaveModel* model = SaveModel::Instance();
    if (!model) {
        spdlog::error("save: the save now ran without a save model");
        CloseLoadingPanel();
        return;
    }
    SaveSlot& slot = model->GetNowSaveSlot();
    const auto now = Now();
    // Without an earlier StartClock() this call only starts the clock and adds 0 seconds, not the
    // span since the default time point.
    if (!clockStarted_) {
        startTime = now;
        clockStarted_ = true;
    }
    // A clock set back counts as no time.
    const double seconds = std::max(0.0, std::chrono::duration<double>(now - startTime).count());
    slot.totalPlayTime += static_cast<float>(seconds);
    // The next call counts from here, so no span is added twice.
    startTime = now;

    std::optional<Field> field = fieldProvider ? fieldProvider() : std::nullopt;
    if (field && (field->mapNumber < MapSaveModel::FIRST_UNSTORED_MAP || field->mapNumber == MapSaveModel::VAULT_MAP) &&
        !field->stoneParents.empty() && slot.isChangeStoneData && MapSaveModel::Instance()) {
        // The map file follows next frame, then the document and the overlay.
        MapSaveModel::Instance()->SaveMapDataAsync(field->stoneParents, field->mapNumber,
                                                   model->commonSaveData.loginSlotNum);
        return;
    }
    model->SaveCall();
    CloseLoadingPanel();
}

}  // namespace game
