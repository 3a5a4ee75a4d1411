/*
 * Fills one row of the warp list from the save slot and writes the player's edits, deletion or
 * jump back to it. ContentInit takes a list index once and keeps the record's handle; the later
 * handlers find the record again by that handle, since deleting a record shifts the indices behind
 * it. A jump is handed to TripRunner as steps that hold copies and a Ref, not this row.
 */
#include "field/travel/WarpSelectContent.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "field/map/MapMaster.h"
#include "field/stones/StoneManager.h"
#include "field/travel/CampPanel.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpManager.h"
#include "field/travel/WarpSelectPanel.h"

namespace game {

// Both sums run in 64 bits. On a grid 101 wide with 120 rows, 20 of them surface, cell (60, 90)
// gives x = 60 - 50 = 10 and z = 120 - 20 - 90 = 10; the half width is rounded down.
std::string WarpSelectContent::PositionText(engine::Vector2Int cell, int width, int rows, int groundHeight) {
    const int64_t x = static_cast<int64_t>(cell.x) - width / 2;
    const int64_t z = static_cast<int64_t>(rows) - groundHeight - cell.y;
    std::string s = "x: ";
    s.append(std::to_string(x)).append(" z: ").append(std::to_string(z));
    return s;
}

std::string WarpSelectContent::Clip(const std::string& text, int limit) {
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Continuation bytes have the form 10xxxxxx and are not counted, so the cut falls on the
        // first byte of a character. With limit 2 and three 3-byte characters, it comes at byte 6.
        if ((c & 0xC0) == 0x80) continue;  // inside a character
        if (chars == limit) return text.substr(0, i);
        ++chars;
    }
    return text;
}

// Returns a pointer into the slot's vector: it holds only until the list grows or shrinks, so
// fetch it anew in each handler. Null means no slot, or a record already removed.
WarpSaveData* WarpSelectContent::Record() const {
    SaveSlot* slot = travel::Slot();
    if (!slot) return nullptr;
    for (WarpSaveData& w : slot->warpSaveDataList) {
        if (w.handle == handle) return &w;
    }
    return nullptr;
}

void WarpSelectContent::ContentInit(int saveNum) {
    SaveSlot* slot = travel::Slot();
    if (!slot || saveNum < 0 || saveNum >= static_cast<int>(slot->warpSaveDataList.size())) return;
    saveNumber = saveNum;
    const WarpSaveData& w = slot->warpSaveDataList[static_cast<size_t>(saveNum)];
    handle = w.handle;
    StoneManager* sm = StoneManager::Instance();
    MapMaster* map = travel::CurrentMap();
    posText.Set(PositionText(w.setPosition, sm ? sm->width() : 0, sm ? sm->height() : 0, map ? map->groundHeight : 0));
    // The fields are set without notifying, so filling the row does not count as an edit by the
    // player.
    if (engine::InputField* f = inputField.Get()) f->SetTextWithoutNotify(Clip(w.pointName, NAME_LIMIT));
    if (engine::Toggle* t = rockToggle.Get()) t->SetIsOnWithoutNotify(w.isRock);
    // Called by hand because the silent set above triggers nothing: it brings the delete button in
    // line with the lock.
    ChengeToggle();
    gameObject()->SetActive(true);
}

void WarpSelectContent::ChengeToggle() {
    WarpSaveData* w = Record();
    engine::Toggle* t = rockToggle.Get();
    if (!w || !t) return;
    w->isRock = t->isOn();
    if (engine::GameObject* d = deleteButton.Get()) d->SetActive(!w->isRock);
}

void WarpSelectContent::ChangeInputName() {
    WarpSaveData* w = Record();
    engine::InputField* f = inputField.Get();
    if (w && f) w->pointName = Clip(f->text(), NAME_LIMIT);
}

void WarpSelectContent::PressDeleteButton() {
    SaveSlot* slot = travel::Slot();
    WarpSaveData* w = Record();
    if (!slot || !w || w->isRock) return;
    // Copied first, since the erase below leaves w dangling and the handle is still needed to
    // match records.
    const uint64_t h = handle;
    if (WarpManager* wm = WarpManager::Current()) wm->DeleteWarpPoint(h);
    auto& list = slot->warpSaveDataList;
    list.erase(std::remove_if(list.begin(), list.end(), [h](const WarpSaveData& r) { return r.handle == h; }), list.end());
    slot->GetItemData(SaveSlot::WARP_ITEM_ROW).AddAmount(1);
    // Rebuilding the list destroys this row: nothing of it is used afterwards.
    CommonCanvas* hub = travel::Hub();
    if (WarpSelectPanel* p = hub ? hub->warpSelectPanel.Get() : nullptr) p->PanelUpdate();
}

void WarpSelectContent::PressMyButton() {
    SaveSlot* slot = travel::Slot();
    WarpSaveData* w = Record();
    TripRunner* runner = TripRunner::Instance();
    if (!slot || !w || !runner || runner->running()) return;
    if (slot->GetSozaiData(WarpSelectPanel::ENERGY_CORE).haveAmount <= 0) {
        travel::ShowCaution("エネルギーコア不足");
        return;
    }
    StoneManager* sm = StoneManager::Instance();
    if (!sm || !sm->stoneParents.Contains(w->setPosition.x, w->setPosition.y)) {
        spdlog::warn("warp point at ({}, {}) lies off the field: no jump", w->setPosition.x, w->setPosition.y);
        return;
    }
    // Paid only after the core count and the target cell have passed, so those refusals cost
    // nothing.
    slot->GetSozaiData(WarpSelectPanel::ENERGY_CORE).DecAmount(1);
    CommonCanvas* hub = travel::Hub();
    if (CampPanel* camp = hub ? hub->campPanel.Get() : nullptr; camp && camp->isOpen()) camp->SelfClose();
    const engine::Vector2Int target = w->setPosition;
    const uint64_t h = handle;
    engine::Ref<WarpSelectPanel> list(hub ? hub->warpSelectPanel.Get() : nullptr);
    TripRunner::Steps steps;
    // Target and handle are captured by value, so the step does not depend on this row or its
    // record still existing.
    steps.final = [target, h] {
        travel::MoveHeroInMap(target);
        if (WarpManager* wm = WarpManager::Current()) {
            wm->UpdateWarpPointActive();
            wm->LatchAt(h);
        }
    };
    steps.closeStarter = [list] {
        if (WarpSelectPanel* p = list.Get(); p && p->isOpen()) p->SelfClose();
    };
    runner->Run(TripTable::WARP_POINT, std::move(steps));
}

}  // namespace game
