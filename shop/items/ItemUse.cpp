/*
 * Turns a press in the item list, and then the confirmation's button, into the use of one item.
 * Apart from the message-only row, both entry points find the kind's row in one table and go
 * through the held count, the check, the effect, the sound, the taking of one item and the list
 * refresh. An effect that returns false ends this early and the item stays. The two trip kinds
 * differ: their effect only hands steps to TripRunner, and those steps fetch the slot anew and
 * take the item later.
 */
#include "shop/items/ItemUse.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantTable.h"
#include "core/masterdata/ItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/LocateText.h"
#include "core/ui/TextColorUtility.h"
#include "core/ui/TextWindowPanel.h"
#include "field/map/MapMaster.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpManager.h"
#include "shop/items/ItemConfirmPanel.h"
#include "shop/items/ItemContent.h"
#include "shop/items/ItemPanel.h"
#include "shop/items/ItemRunner.h"
#include "shop/items/ItemWorld.h"

namespace game::items {

namespace {

ItemWorld& World() { return ItemWorld::Get(); }

ItemPanel* List() {
    CommonCanvas* hub = travel::Hub();
    return hub ? hub->itemPanel.Get() : nullptr;
}
ItemConfirmPanel* ConfirmPanel() {
    CommonCanvas* hub = travel::Hub();
    return hub ? hub->itemConfirmPanel.Get() : nullptr;
}
void CloseList() {
    if (ItemPanel* p = List(); p && p->isOpen()) p->SelfClose();
}
void CloseConfirm() {
    if (ItemConfirmPanel* p = ConfirmPanel(); p && p->isOpen()) p->SelfClose();
}
void ListUpdate() {
    if (ItemPanel* p = List()) p->ItemListUpdate();
}
void ShowBox(const std::string& text) {
    CommonCanvas* hub = travel::Hub();
    if (CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr) c->PanelInit(text);
}
TextWindowPanel* Window() {
    CommonCanvas* hub = travel::Hub();
    return hub ? hub->textWindowPanel.Get() : nullptr;
}
void SaveCall() {
    if (SaveModel::Instance()) SaveModel::Instance()->SaveCall();
}
void Play(Sound s) {
    if (s.group == SoundGroup::System) travel::SystemSe(s.number);
    if (s.group == SoundGroup::Long) travel::LongSe(s.number);
}
// A refusal made by Ignore() meets neither branch: the use stops without a sound or a caution.
void Refuse(const Refusal& r) {
    if (r.soundOnly) {
        travel::SystemSe(1);
    } else if (!r.cautionKey.empty()) {
        travel::ShowCaution(r.cautionKey);
    }
}
// The slot in play, re-read at every step of a routine.
SaveSlot* Slot() { return travel::Slot(); }

const EnchantData* EnchantRow(int n) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->enchantTable ? rm->enchantTable->Row(n) : nullptr;
}

// The trip kinds lose their item only when a trip step runs, so the held count cannot tell a
// second confirm from the first. Confirm asks this instead.
bool TripUnderWay() {
    TripRunner* r = TripRunner::Instance();
    return r && r->running();
}

// ---- Checks ----

Refusal HpFull(SaveSlot&) {
    return FrameHooks::heroHpIsMax && FrameHooks::heroHpIsMax() ? Refusal::Quiet() : Refusal::None();
}
Refusal OnRaceCourse(SaveSlot&) {
    const int map = travel::CurrentMapNumber();
    // Both ends are included: on map 100 or 199 the item is refused, on 99 or 200 it is allowed.
    return map >= 100 && map <= 199 ? Refusal::Caution("利用不可") : Refusal::None();
}
Refusal AwayFromHome(SaveSlot& slot) {
    return slot.currentMapNumber != 0 ? Refusal::Caution("記憶チップ利用時注意") : Refusal::None();
}
template <int Kind>
Refusal BoostOf(SaveSlot& slot) {
    // The kind itself is the index of its switch. Boost sets it to 1, so a second item of the kind
    // is refused, and kept, while it stays 1.
    return slot.kakinItemKouka[static_cast<size_t>(Kind)] == 1 ? Refusal::Caution("既に効果発動中") : Refusal::None();
}
// A golden box while the last one still reveals: the press is ignored, nothing taken.
Refusal RevealUnderWay(SaveSlot&) {
    ItemRunner* r = ItemRunner::Instance();
    return r && r->revealing() ? Refusal::Ignore() : Refusal::None();
}

// ---- Effects ----

bool Heal(SaveSlot& slot, int) {
    if (FrameHooks::heroAddHp) FrameHooks::heroAddHp(HealAmount(slot.GetKokuinLevel(10)));
    return true;
}

// Both returns take the item and refresh the list in the step that moves the hero.
void ArriveHome() {
    FrameHooks::Call(FrameHooks::heroImageFaceDown);
    if (SaveSlot* s = Slot()) TakeOne(*s, BackHome);
    ListUpdate();
}

// Starts one of two trips, chosen by the map the hero is on. Confirm does not look at the result;
// as the item is taken only in the final step, a trip that did not start costs nothing.
bool ReturnHome(SaveSlot&, int) {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return false;
    TripRunner::Steps steps;
    steps.closeStarter = [] { CloseConfirm(); };
    // Read once and captured by value: the final step sets the slot's map to 0, so the number of
    // the map being left has to be held apart from the slot.
    const int left = travel::CurrentMapNumber();
    if (left == 0) {
        // On the home map the scene stays: the hero goes up to the surface.
        steps.start = [] { travel::SystemSe(0); };
        steps.middle = [] { travel::LongSe(8); };
        steps.final = [] {
            CloseList();
            if (MapMaster* map = travel::CurrentMap()) travel::MoveHeroInMap(travel::SurfaceCell(*map));
            if (WarpManager* wm = WarpManager::Current()) wm->UpdateWarpPointActive();
            ArriveHome();
        };
        return runner->Run(TripTable::BACK_TO_SURFACE, std::move(steps));
    }
    steps.middle = [left] {
        if (left != MapSaveModel::VAULT_MAP && MapSaveModel::Instance()) MapSaveModel::Instance()->DeleteMapData(left);
    };
    steps.final = [] {
        travel::LongSe(8);
        if (SaveSlot* s = Slot()) s->currentMapNumber = 0;
        if (CommonCanvas* hub = travel::Hub()) hub->GoToNextMap_NoneSound(0);
        CloseList();
        ArriveHome();
    };
    return runner->Run(TripTable::ITEM_RETURN, std::move(steps));
}

// WarpChecks has passed in the same press of the confirm button, so the cell, the map and the
// limit are already tested here. The record goes into the slot before the marker is shown.
bool PlaceWarp(SaveSlot& slot, int) {
    CloseList();
    WarpSaveData record(travel::CurrentMapNumber(), World().heroCell());
    record.pointName = travel::HomeText("ワープ");
    // The running total names the marker before it is raised: with a total of 3 the name ends in 3
    // and the total becomes 4. WarpChecks limits a different number, the markers set on one map.
    record.pointName.append(std::to_string(slot.warpTotalAmount));
    slot.warpSaveDataList.push_back(record);
    slot.warpTotalAmount += 1;
    if (World().showWarpPoint) World().showWarpPoint(record);
    return true;
}

// Takes the item in the start step, unlike the return home, which takes it in the final one. The
// map number, the item, the reset flag and the removal of the stored home map go together: without
// a slot none of them happens.
bool MemoryChip(SaveSlot&, int) {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return false;
    TripRunner::Steps steps;
    steps.start = [] {
        travel::SystemSe(0);
        SaveSlot* s = Slot();
        if (!s) return;
        s->currentMapNumber = 0;
        TakeOne(*s, Memory);
        ListUpdate();
        // The home map is generated anew on its next start.
        s->isMapReset = true;
        if (MapSaveModel::Instance()) MapSaveModel::Instance()->DeleteMapData(0);
    };
    steps.middle = [] {
        travel::LongSe(10);
        CloseList();
        CommonCanvas* hub = travel::Hub();
        if (LoadingPanel* l = hub ? hub->loadingPanel.Get() : nullptr) l->PanelInit();
    };
    steps.final = [] { travel::GoToNextMap(0); };
    steps.closeStarter = [] { CloseConfirm(); };
    return runner->Run(TripTable::MEMORY_CHIP, std::move(steps));
}

bool ResetPoints(SaveSlot& slot, int) {
    slot.heroData.ResetKisoStatus();
    FrameHooks::Call(FrameHooks::calculateCurrentStatus);
    return true;
}

// Serves both tickets: AllEnchant draws at rank 4, RandomEnchant at rank 0. The enchantment, or
// the material in its place, is in the slot before anything is shown, so the reveal only displays
// a result that already stands.
bool Ticket(SaveSlot& slot, int kind) {
    const bool golden = kind == AllEnchant;
    const int n = World().drawEnchant ? World().drawEnchant(golden ? 4 : 0) : -1;
    const EnchantData* row = EnchantRow(n);
    if (!row) {
        spdlog::error("item {}: the enchant draw gave no row ({}); nothing used", kind, n);
        // Leaves before any count is changed; Apply then plays no sound and takes no ticket.
        return false;
    }
    // Built by appending: GCC 12 warns falsely on a literal + std::string.
    std::string message = "[";
    message.append(TextColorUtility::ApplyColor(row->enchantName(), "#FFA500"));
    message.append("]");
    message.append(travel::HomeText("エンチャント獲得"));
    EnchantSaveData& held = slot.GetEnchantData(n);
    // One below the limit still adds the enchantment. At the limit the count stays, and the ticket
    // gives material instead, 3 for the golden one and 1 for the other, with a second line in the
    // message.
    if (held.haveAmount < ResourcesMaster::ENCHANT_MAX_AMOUNT) {
        held.AddAmount(1);
    } else {
        message.append("\n");
        message.append(travel::HomeText(golden ? "エンチャント所持上限金" : "エンチャント所持上限"));
        slot.GetSozaiData(TICKET_SOZAI).AddAmount(golden ? 3 : 1);
    }
    if (!golden) {
        slot.gachaCount += 1;
        if (TextWindowPanel* w = Window()) w->ShowMsgText_noSound(message);
        return true;
    }
    slot.goldenGachaCount += 1;
    ItemRunner* runner = ItemRunner::Instance();
    // Reveal gets a copy of the message, so the text is still whole for the fallback. This kind's
    // row has no sound, which is why the fallback plays long sound 13 itself.
    if (!runner || !runner->Reveal(n, message)) {
        if (TextWindowPanel* w = Window()) w->ShowMsgText_noSound(message);
        travel::LongSe(13);
    }
    return true;
}

template <int Kind>
bool Boost(SaveSlot& slot, int) {
    slot.kakinItemKouka[static_cast<size_t>(Kind)] = 1;
    // The drop boost is read where drops are rolled; the others change the hero's values.
    if (Kind != Drop) FrameHooks::Call(FrameHooks::calculateCurrentStatus);
    travel::HeaderUpdate();
    return true;
}

// Either answer uses up the item, as both paths return true. With no boss left the header keeps
// the text it had, and only the window tells the player.
bool ShowBosses(SaveSlot&, int) {
    std::string text = CompassText(World().bossPositions(), World().mapSize(), World().bossStanding);
    if (!text.empty()) {
        CommonCanvas* hub = travel::Hub();
        HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr;
        if (LocateText* l = h ? h->locateText.Get() : nullptr) l->bossLocateText.Set(text);
    } else {
        text = travel::CautionText("ボス不在");
    }
    if (TextWindowPanel* w = Window()) w->ShowText(text);
    return true;
}

bool CaptureBall(SaveSlot& slot, int) {
    // A counter, not a switch: the box shows the count after the raise, so a use while one is
    // still pending shows 2.
    slot.is100Catch += 1;
    std::string text = travel::CautionText("捕獲発動中");
    text.append(std::to_string(slot.is100Catch));
    ShowBox(text);
    return true;
}

constexpr Sound None{};
constexpr Sound System(int n) { return {SoundGroup::System, n}; }
constexpr Sound Long(int n) { return {SoundGroup::Long, n}; }

// RowOf uses the kind as an index into this list, so the rows must stand in the order of ItemName
// without a gap: Warp is 5 and its row is the sixth. The values are positional too and follow the
// order of ItemRow's fields.
std::vector<ItemRow> MakeRows() {
    // kind, press, check, checkOnPress, effect, sound, soundFirst, taken, saved
    return {
        {Heel_0, Press::Direct, HpFull, false, Heal, System(10), false, Taken::Now, false},
        {Heel_1, Press::Direct, nullptr, false, nullptr, None, false, Taken::Now, false},
        {Heel_2, Press::Direct, nullptr, false, nullptr, None, false, Taken::Now, false},
        {Heel_MAX, Press::Direct, nullptr, false, nullptr, None, false, Taken::Now, false},
        // The trip plays its own sounds.
        {BackHome, Press::Confirm, OnRaceCourse, false, ReturnHome, None, false, Taken::ByRoutine, false},
        {Warp, Press::Confirm, WarpChecks, true, PlaceWarp, System(0), true, Taken::Now, true},
        {Memory, Press::Confirm, AwayFromHome, false, MemoryChip, None, false, Taken::ByRoutine, false},
        {PointReset, Press::Confirm, nullptr, false, ResetPoints, Long(12), false, Taken::Now, true},
        {RandomEnchant, Press::Direct, nullptr, false, Ticket, Long(13), false, Taken::Now, false},
        // Long sound 13 comes with the message, 2.4 s later.
        {AllEnchant, Press::Direct, RevealUnderWay, false, Ticket, None, false, Taken::Now, false},
        {Mining, Press::Confirm, BoostOf<Mining>, false, Boost<Mining>, Long(9), false, Taken::Now, true},
        {Drop, Press::Confirm, BoostOf<Drop>, false, Boost<Drop>, Long(9), false, Taken::Now, true},
        {Speed, Press::Confirm, BoostOf<Speed>, false, Boost<Speed>, Long(9), false, Taken::Now, true},
        {Exp, Press::Confirm, BoostOf<Exp>, false, Boost<Exp>, Long(9), false, Taken::Now, true},
        {item14, Press::Direct, nullptr, false, nullptr, None, false, Taken::Now, false},
        {item15, Press::Direct, nullptr, false, nullptr, None, false, Taken::Now, false},
        // The text window plays its own sound.
        {Compass, Press::Confirm, nullptr, false, ShowBosses, None, false, Taken::Now, true},
        // Used from the enchant screen; the list only says so (the box plays system sound 0).
        {Sokan, Press::MessageOnly, nullptr, false, nullptr, None, false, Taken::Never, false},
        {Rainbow, Press::Direct, nullptr, false, nullptr, None, false, Taken::Now, false},
        {Ball, Press::Confirm, nullptr, false, CaptureBall, Long(9), false, Taken::Now, true},
    };
}

// Carries out a row whose checks passed: the effect, its sound, the one item, the list.
bool Apply(const ItemRow& row, SaveSlot& slot) {
    // The effect goes first because it may decline, and then nothing is played, taken or
    // refreshed. A soundFirst row had its sound in Confirm and must not play it twice. The item is
    // taken before the refresh, so the list is updated with the new count.
    if (row.effect && !row.effect(slot, row.kind)) return false;
    if (!row.soundFirst) Play(row.sound);
    if (row.taken == Taken::Now) TakeOne(slot, row.kind);
    ListUpdate();
    return true;
}

}  // namespace

// Built on the first call and constant from then on, so the pointers RowOf hands out stay valid.
const std::vector<ItemRow>& Rows() {
    static const std::vector<ItemRow> rows = MakeRows();
    return rows;
}

const ItemRow* RowOf(int kind) {
    const auto& rows = Rows();
    // The rows run from 0 to 19, so -1 and 20 both give null, and PressRow and Confirm then do
    // nothing.
    if (kind < 0 || static_cast<size_t>(kind) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(kind)];
}

const ItemData* ItemRowOf(int kind) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->itemTable ? rm->itemTable->Row(kind) : nullptr;
}

std::string CountText(int have) { return have < 100 ? travel::Join("x ", have) : "MAX"; }

int HealAmount(int kokuin10Level) { return HEAL_BASE + HeaderPanel::GetHeelAddAmount(kokuin10Level); }

Refusal WarpChecks(SaveSlot& slot) {
    ItemWorld& w = World();
    const engine::Vector2Int cell = w.heroCell();
    // The surface rows lie at the high end of y: with 100 field rows and 10 ground rows, y 89
    // passes and 90 is refused. Maps numbered 50 and up take no markers.
    if (!(cell.y < w.fieldRows() - w.groundHeight() && slot.currentMapNumber < 50)) return Refusal::Caution("ワープ設置不可");
    // With 11 markers on the map a twelfth may still be set; with 12 the use is refused.
    if (slot.GetWarpSetAmount(slot.currentMapNumber) >= WARP_LIMIT_PER_MAP) return Refusal::Caution("ワープ設置上限");
    if (!w.warpSetEnable()) return Refusal::Caution("ワープ干渉");
    if (w.nearObject(4.0f)) return Refusal::Caution("ワープ干渉2");
    return Refusal::None();
}

// On a map of 100 by 200 a boss at (30, 50) gives "x:-20 z: 150". Halving the width drops the
// remainder, so a width of 101 also takes off 50. Without a standing function, every stored
// position but (0, 0) is listed.
std::string CompassText(const std::vector<engine::Vector2Int>& bosses, engine::Vector2Int mapSize,
                        const std::function<bool(engine::Vector2Int)>& standing) {
    std::string text;
    for (engine::Vector2Int b : bosses) {
        // (0, 0) is where a boss setting that found no place is stored.
        if (b.x == 0 && b.y == 0) continue;
        if (standing && !standing(b)) continue;
        text += travel::Join("x:", b.x - mapSize.x / 2);
        text += travel::Join(" z: ", mapSize.y - b.y);
        text += "\n";
    }
    return text;
}

bool TakeOne(SaveSlot& slot, int kind) {
    ItemSaveData& d = slot.GetItemData(kind);
    // Keeps a count of 0 from going negative when a trip step takes the item some time after the
    // press that tested it.
    if (d.haveAmount <= 0) {
        spdlog::warn("item {}: none held; nothing taken", kind);
        return false;
    }
    d.DecAmount();
    return true;
}

void RefreshAfterUse() {
    ListUpdate();
    travel::HeaderUpdate();
}

void PressRow(ItemContent& content) {
    const int kind = content.saveNumber;
    const ItemRow* row = RowOf(kind);
    SaveSlot* slot = Slot();
    if (!row || !slot) return;
    // Comes before the held count, so the message shows even when none is held.
    if (row->press == Press::MessageOnly) {
        ShowBox(travel::HomeText("アイテム欄究極送還"));
        return;
    }
    if (slot->GetItemData(kind).haveAmount <= 0) {
        content.CheckButtonEnable();
        return;
    }
    if (row->press == Press::Direct) {
        if (row->check) {
            if (Refusal r = row->check(*slot); r.refused()) return Refuse(r);
        }
        // The header is refreshed only after a use that went through. This path asks for no save.
        if (Apply(*row, *slot)) travel::HeaderUpdate();
        return;
    }
    // Of the kinds that ask, only the warp is also tested here; for the others a refusal first
    // shows when the confirmation is answered.
    if (row->checkOnPress && row->check) {
        if (Refusal r = row->check(*slot); r.refused()) return Refuse(r);
    }
    // The confirmation opens through the panel base, with its system sound 0.
    if (ItemConfirmPanel* p = ConfirmPanel()) p->PanelInit(content);
}

// Looks up the slot and the count again, because they may have changed while the panel stood open.
// A refused check or a declined effect leaves the panel open and takes nothing.
void Confirm(ItemConfirmPanel& panel) {
    const int kind = panel.saveNumber;
    const ItemRow* row = RowOf(kind);
    SaveSlot* slot = Slot();
    if (!row || !slot || row->press != Press::Confirm) return;
    // One item, one trip: the confirm of a trip under way does nothing.
    if (row->taken == Taken::ByRoutine && TripUnderWay()) return;
    if (slot->GetItemData(kind).haveAmount <= 0) {
        ListUpdate();
        panel.SelfClose();
        return;
    }
    // The warp's sound is heard even when the check after it refuses.
    if (row->soundFirst) Play(row->sound);
    if (row->check) {
        if (Refusal r = row->check(*slot); r.refused()) return Refuse(r);
    }
    if (row->taken == Taken::ByRoutine) {
        // The trip takes the item, refreshes the list and closes this panel as it runs.
        if (row->effect) row->effect(*slot, kind);
        return;
    }
    if (!Apply(*row, *slot)) return;
    // Comes after Apply, so the slot already holds both the effect and the lowered count.
    SaveCall();
    panel.SelfClose();
}

}  // namespace game::items
