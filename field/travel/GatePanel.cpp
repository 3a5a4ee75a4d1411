/*
 * Offers the gate table rows whose Rank the slot's story rank reaches, steps through them in a
 * ring and starts a trip to the one shown. PanelInit rebuilds the list and brings the kept choice
 * into range before PanelUpdate draws it; the arrows change the choice and draw again. A press
 * hands the trip runner its steps, so the material is spent and the map number changed inside the
 * trip, not at the press.
 */
#include "field/travel/GatePanel.h"

#include <algorithm>
#include <string>

#include "core/masterdata/MapGateTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiTable.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"

namespace game {

namespace {

const MapGateTable* Gates() {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm ? rm->mapGateTable.get() : nullptr;
}

SpriteHandle SozaiSprite(int row) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    const SozaiData* d = rm && rm->sozaiTable ? rm->sozaiTable->Row(row) : nullptr;
    return d ? d->SozaiSprite() : nullptr;
}

}  // namespace

const MapGateData* GatePanel::Row(int n) const {
    const MapGateTable* t = Gates();
    return t ? t->Row(n) : nullptr;
}

// The list counts row 0 too, so four entries give the destinations 1 to 3. The result also serves
// as the highest row number, which holds while the open rows run on from 0 without a gap.
int GatePanel::destinationCount() const {
    int count = static_cast<int>(enableMapNumList.size());
    return count < 2 ? 0 : count - 1;
}

bool GatePanel::isOpen() const { return gameObject()->activeSelf(); }

void GatePanel::PanelInit() {
    // No panel during a trip or while the field is being built.
    if (travel::VeilUp() || !travel::FieldReady()) return;
    Panel::PanelInit();
    enableMapNumList.clear();
    SaveSlot* slot = travel::Slot();
    const int rank = slot ? slot->storyRank : 0;
    if (const MapGateTable* t = Gates()) {
        for (size_t i = 0; i < t->masters.size(); ++i) {
            if (t->masters[i].Rank <= rank) enableMapNumList.push_back(static_cast<int>(i));
        }
    }
    // The destination shown last, kept within what is open now.
    const int count = destinationCount();
    // With 3 destinations a kept 5 becomes 3, and the 0 left by an empty list rises to 1 once a
    // destination opens. A count of 0 is handled apart because std::clamp is undefined when its
    // lower bound exceeds the upper.
    currrentNum = count == 0 ? NO_DESTINATION : std::clamp(currrentNum, 1, count);
    PanelUpdate();
    Show();
}

void GatePanel::PanelUpdate() {
    const int count = destinationCount();
    SaveSlot* slot = travel::Slot();
    const MapGateData* row = count == 0 ? nullptr : Row(currrentNum);
    subTitleName.Set("");
    std::string index = std::to_string(count == 0 ? 0 : currrentNum);
    index.append("/").append(std::to_string(count));
    indexText.Set(index);
    if (!row) {
        mgdRow = -1;
        titleName.Set("");
        cautionText.Set("");
        amountText.Set("");
        if (mapImage) mapImage(nullptr);
        if (needSozaiImage) needSozaiImage(nullptr);
        moveButtonInteractable.Set(false);
        return;
    }
    mgdRow = currrentNum;
    titleName.Set(row->mapName());
    if (mapImage) mapImage(row->StoneSprite());
    if (needSozaiImage) needSozaiImage(SozaiSprite(row->NeedSozai));
    // Without a slot nothing is held, which shows the shortage text and turns the button off.
    const int held = slot ? slot->GetSozaiData(row->NeedSozai).haveAmount : 0;
    if (held <= 0) {
        cautionText.Set(travel::CautionText("素材不足"));
        moveButtonInteractable.Set(false);
    } else {
        cautionText.Set("");
        moveButtonInteractable.Set(true);
    }
    std::string amount = "(";
    amount.append(std::to_string(held)).append(")");
    amountText.Set(amount);
}

void GatePanel::PressNextButton() {
    const int count = destinationCount();
    if (count == 0) return;
    // At 3 of 3 the next press gives 1, not 0, since row 0 is not on offer.
    currrentNum = currrentNum + 1 > count ? 1 : currrentNum + 1;
    PanelUpdate();
}

void GatePanel::PressBackButton() {
    const int count = destinationCount();
    if (count == 0) return;
    currrentNum = currrentNum - 1 < 1 ? count : currrentNum - 1;
    PanelUpdate();
}

void GatePanel::PressMyButton() {
    const MapGateData* row = destinationCount() == 0 ? nullptr : Row(currrentNum);
    SaveSlot* slot = travel::Slot();
    TripRunner* runner = TripRunner::Instance();
    if (!row || !slot || !runner) return;
    // The button's state dates from the last PanelUpdate, so the amount is checked again at the
    // press.
    if (slot->GetSozaiData(row->NeedSozai).haveAmount <= 0) return;
    // Copied as plain numbers, so the steps do not depend on what the panel shows by the time they
    // run.
    const int destination = currrentNum;
    const int material = row->NeedSozai;
    engine::Ref<GatePanel> self(this);
    TripRunner::Steps steps;
    steps.middle = [destination, material] {
        // The slot is fetched afresh when the step runs. SaveStoneData comes last so that it
        // follows the spending, the new map number and the dropped map data.
        SaveSlot* s = travel::Slot();
        if (!s) return;
        s->currentMapNumber = destination;
        s->GetSozaiData(material).DecAmount(1);
        s->useGateAmount += 1;
        if (MapSaveModel::Instance()) MapSaveModel::Instance()->DeleteMapData(destination);
        travel::SaveStoneData();
    };
    steps.final = [destination] { travel::GoToNextMap(destination); };
    steps.closeStarter = [self] {
        if (GatePanel* p = self.Get(); p && p->isOpen()) p->SelfClose();
    };
    runner->Run(TripTable::GATE, std::move(steps));
}

// currrentNum is left alone, so the next opening starts from the same destination.
void GatePanel::SelfClose() {
    Panel::SelfClose();
    enableMapNumList.clear();
    Hide();
}

}  // namespace game
