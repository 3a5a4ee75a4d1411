/*
 * Picks at most one equip or repair per call and carries it out by pressing buttons, never by
 * writing to the save. Step and RepairForTrip decide from the save; Equip and Repair work the
 * drill list, then read the save again to learn whether it took. A failure sets retryAt_, which
 * both deciders check, so one failed drill pauses care for both slots.
 */
#include "tools/play/DrillCare.h"

#include <map>
#include <string>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "tools/play/GameView.h"

namespace play {

using namespace view;

namespace {

constexpr int kScrap = 53;          // the repair's stone, one per enchant and one more
constexpr float kWornBelow = 0.2f;  // repaired under this share of its durability

// Null when the drill's number lies outside the table, so callers must check before reading a row.
const game::DrillData* RowOf(const game::DrillSaveData& d) {
    const auto& rows = game::ResourcesMaster::Instance()->drillTable->masters;
    if (d.drillTableNumber < 0 || static_cast<size_t>(d.drillTableNumber) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(d.drillTableNumber)];
}
// The worth of a drill for its slot's kind (0 digging, 1 fighting); -1 for another kind.
int Worth(const game::DrillSaveData& d, int kind) {
    const game::DrillData* r = RowOf(d);
    // The last two digits of Category carry the kind: 300 is digging, 301 is fighting.
    if (!r || r->Category % 100 != kind) return -1;
    return kind == 0 ? r->Mining : r->Attack;
}
// Null for an empty slot, which the save marks with id 0.
game::DrillSaveData* InSlot(int slot) {
    const int id = Slot().heroData.activeDrillUniqueIdList[static_cast<size_t>(slot)];
    return id != 0 ? Slot().GetDrillData(id) : nullptr;
}
bool InAnySlot(int id) {
    for (int s : Slot().heroData.activeDrillUniqueIdList)
        if (s == id) return true;
    return false;
}
bool RepairHeld(const game::DrillSaveData& d) {
    const game::DrillData* r = RowOf(d);
    if (!r) return false;
    // Needs are summed per material before comparing: at enchant 2 the scrap need is 3, and a
    // recipe that also lists 4 of material 53 raises it to 7.
    std::map<int, int> need{{kScrap, d.GetEnchantAmount() + 1}};
    for (auto [m, n] : r->GetMakeSozaiList())
        if (m >= 0 && n > 0) need[m] += n;
    for (auto [m, n] : need)
        if (Held(m) < n) return false;
    return true;
}

}  // namespace

bool DrillCare::Step(bool weaponsToo) {
    // Only with the field free (no gate, camp or stairs panel over it).
    if (h_.GameSeconds() < retryAt_ || game::CommonCanvas::isSomeThingPanelOpen()) return false;
    // The slot number doubles as the kind passed to Worth.
    for (int slot = 0; slot <= (weaponsToo ? 1 : 0); ++slot) {
        const game::DrillSaveData* worn = InSlot(slot);
        const int have = worn ? Worth(*worn, slot) : -1;
        // The best one owned of the kind, not in another slot.
        const game::DrillSaveData* best = nullptr;
        for (const game::DrillSaveData& d : Slot().drillSaveList) {
            // Broken drills are passed over, as are those in another slot.
            if (d.nowDurability <= 0 || (InAnySlot(d.uniqueId) && (!worn || d.uniqueId != worn->uniqueId))) continue;
            // Strictly greater, so a drill of equal worth never replaces the worn one and Step
            // does not swap back and forth between twins.
            if (Worth(d, slot) > (best ? Worth(*best, slot) : have)) best = &d;
        }
        // Equipping comes before repair, so no materials go into a drill about to be replaced.
        if (best) return Equip(best->uniqueId, slot);
        if (worn && worn->maxDurability > 0 && worn->nowDurability < kWornBelow * static_cast<float>(worn->maxDurability) &&
            RepairHeld(*worn))
            return Repair(worn->uniqueId);
    }
    return false;
}

// Strictly under half: with a maximum of 100, 49 is repaired and 50 is not. True means the presses
// were made, even if durability did not rise.
bool DrillCare::RepairForTrip(int slot) {
    if (h_.GameSeconds() < retryAt_ || game::CommonCanvas::isSomeThingPanelOpen()) return false;
    const game::DrillSaveData* d = InSlot(slot);
    if (!d || d->maxDurability <= 0 || d->nowDurability >= 0.5f * static_cast<float>(d->maxDurability) || !RepairHeld(*d))
        return false;
    return Repair(d->uniqueId);
}

void DrillCare::OpenDrillList() {
    h_.Lift();
    h_.MustPress("MenuBarWorkshopButton");
    h_.MustPress("WorkshopDrillListButton");
    h_.Wait(0.2);
}
// Closes from the inside out, pressing only what is shown, since not every path opens the repair
// panel.
void DrillCare::CloseDrillList() {
    h_.Dismiss();
    for (const char* b : {"RepairCloseButton", "DrillPanelCloseButton", "WorkshopCloseButton"})
        if (Shown(b)) h_.Press(b);
}

bool DrillCare::Equip(int uniqueId, int slot) {
    const game::DrillSaveData* d = Slot().GetDrillData(uniqueId);
    const game::DrillData* r = d ? RowOf(*d) : nullptr;
    const std::string name = r ? r->Name_en : "drill " + std::to_string(uniqueId);
    const game::DrillSaveData* before = InSlot(slot);
    // Read before the presses, because the slot holds the new drill afterwards.
    const std::string was = before && RowOf(*before) ? RowOf(*before)->Name_en : std::string("nothing");
    h_.Aim("taking " + name + " into slot " + std::to_string(slot));
    OpenDrillList();
    const std::string cell = "DrillCell" + std::to_string(uniqueId);
    h_.ScrollTo(cell);
    h_.MustPress(cell);
    h_.MustPress("SetActiveDrillButton" + std::to_string(slot));
    CloseDrillList();
    if (Slot().heroData.activeDrillUniqueIdList[static_cast<size_t>(slot)] == uniqueId) {
        h_.Say("slot " + std::to_string(slot) + ": " + was + " -> " + name + ", the best of its kind he owns");
    } else {
        h_.Say("slot " + std::to_string(slot) + " did not take " + name);
        // Without this pause of 300 game seconds, the next Step could choose the same drill and
        // fail again.
        retryAt_ = h_.GameSeconds() + 300;
    }
    return true;
}

bool DrillCare::Repair(int uniqueId) {
    const game::DrillSaveData* d = Slot().GetDrillData(uniqueId);
    const std::string name = d && RowOf(*d) ? RowOf(*d)->Name_en : "the drill";
    // Copied by value, so the later comparison has the old figure even if the save entry changes
    // in place.
    const float dura = d ? d->nowDurability : 0;
    h_.Aim("repairing " + name);
    OpenDrillList();
    h_.MustPress("DrillCell" + std::to_string(uniqueId));
    h_.MustPress("DrillRepairButton");
    h_.Hold("RepairButton", 1.1);
    h_.Wait(1.2);
    CloseDrillList();
    // Looked up afresh, since the presses may have changed the save's list.
    d = Slot().GetDrillData(uniqueId);
    if (d && d->nowDurability > dura) {
        h_.Say("repaired " + name + ": durability " + std::to_string(static_cast<int>(dura)) + " -> " +
               std::to_string(static_cast<int>(d->nowDurability)));
    } else {
        h_.Say("the repair of " + name + " did not take");
        retryAt_ = h_.GameSeconds() + 300;
    }
    return true;
}

}  // namespace play
