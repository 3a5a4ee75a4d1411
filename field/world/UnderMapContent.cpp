/*
 * Fills one row of the under-map list and starts the trip when it is pressed. ContentInit decides
 * from the save's story rank whether the row shows, then sets its name and drill picture.
 * PressMyButton checks the equipped drills and hands TripRunner a set of steps, which save the
 * stones, change the map and close the list.
 */
#include "field/world/UnderMapContent.h"

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/UnderMapPanel.h"
#include "field/world/WorldSceneData.h"
#include "field/world/WorldTrips.h"

namespace game {

namespace {

// Null without a resource master or drill table, or for a row outside the table.
SpriteHandle DrillSprite(int row) {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm || !rm->drillTable || row < 0 || row >= static_cast<int>(rm->drillTable->masters.size())) return nullptr;
    return rm->drillTable->masters[static_cast<size_t>(row)].DrillSprite();
}

// The game's own language choice wins; the device language decides only while that hook is unset.
bool JapaneseChosen() {
    FieldHooks& h = FieldHooks::Get();
    return h.chosenLanguageJapanese ? h.chosenLanguageJapanese() : engine::Device::IsSystemLanguageJapanese();
}

}  // namespace

void UnderMapContent::ContentInit() {
    SaveSlot* slot = travel::Slot();
    const int storyRank = slot ? slot->storyRank : 0;
    // Without a save slot the rank counts as 0, so rows asking for rank 0 still show.
    gameObject()->SetActive(valid && storyRank >= rank);
    mapNameText.Set(JapaneseChosen() ? mapName : mapName_en);
    if (drillNum == -1) {
        drillImageObject.Set(false);
    } else {
        drillImageObject.Set(true);
        if (drillImage) drillImage(DrillSprite(drillNum));
    }
}

void UnderMapContent::PressMyButton() {
    SaveSlot* slot = travel::Slot();
    TripRunner* runner = TripRunner::Instance();
    // A second press while a trip is running is ignored here.
    if (!slot || !runner || !valid || runner->running()) return;
    if (drillNum != -1) {
        // Every equipped drill must be of the bound row; empty slots do not count.
        for (int id : slot->heroData.activeDrillUniqueIdList) {
            const DrillSaveData* d = slot->GetDrillData(id);
            if (d && d->drillTableNumber != drillNum) {
                travel::ShowCaution("指定以外のドリル");
                return;
            }
        }
    }
    // The steps outlive this call, so they capture the number and not the row.
    const int map = mapNum;
    TripRunner::Steps steps;
    steps.middle = [map] {
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = map;
        travel::SaveStoneData();
    };
    steps.final = [map] { travel::GoToNextMap(map); };
    // The list is looked up again when the step runs, and closed only if still open.
    steps.closeStarter = [] {
        CommonCanvas* hub = travel::Hub();
        if (UnderMapPanel* p = hub ? hub->underMapPanel.Get() : nullptr; p && p->isOpen()) p->SelfClose();
    };
    runner->Run(WorldTrips::UNDER_MAP, std::move(steps));
}

}  // namespace game
