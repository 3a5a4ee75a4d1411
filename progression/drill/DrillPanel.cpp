/*
 * Shows the owned drills as cells, puts the selected one into an active slot, and fills the status
 * views around it. RefreshDrillPanel rebuilds the cells from the save, moves the active ones into
 * their holders and selects one a frame later. Pressing a cell leads through the hub to
 * ShowCurrentDrillStatus, which sets the currentDrill that later slot changes work on. Views keep
 * a uniqueId and look the drill up when they need it, so a removed drill is simply not found.
 * After a slot change the holders are the source from which the saved ids are rewritten.
 */
#include "progression/drill/DrillPanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <unordered_map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

namespace {

// Reads the number as red, green, blue, alpha from the highest byte down: 0xFF0000FF gives 255, 0,
// 0, 255, an opaque red. The casts cut off the higher bytes.
engine::Color ColorOf(uint32_t c) {
    return engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                     static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
}

// Leaves an object alone when it already has the wanted state, and ignores an unset reference.
void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.Get()) {
        if (o->activeSelf() != on) o->SetActive(on);
    }
}

// Removes an object from its parent at once (so that lists and layouts no longer count
// it) and destroys it at the end of the frame.
void DestroyNow(engine::GameObject* g) {
    if (!g || g->IsDestroying()) return;
    // Switched off before it loses its parent, so it does not remain active as a loose object
    // until the end of the frame.
    g->SetActive(false);
    g->transform().SetParent(nullptr, false);
    engine::GameObject::Destroy(g);
}

DrillPanel* HubDrillPanel() {
    CommonCanvas* hub = Hub();
    return hub ? hub->drillPanel.Get() : nullptr;
}

}  // namespace

// ---- DrillContent ----

DrillSaveData* DrillContent::GetDrillSaveData() const { return FindDrill(uniqueId); }

// With a null drill the cell becomes an empty slot with uniqueId 0. With a drill it also takes off
// the selection mark, which ContentUpdate leaves as it is.
void DrillContent::ContentInit(const DrillSaveData* dsd) {
    if (!dsd) {
        uniqueId = 0;
        empty = true;
        SetSprite(drillImage.Get(), WorkshopSprite("empty_slot"));
        return;
    }
    Show(*dsd);
    SetShown(bg, false);
}

// When the drill is no longer in the save, the cell keeps its last picture.
void DrillContent::ContentUpdate() {
    if (const DrillSaveData* d = GetDrillSaveData()) Show(*d);
}

void DrillContent::Show(const DrillSaveData& d) {
    empty = false;
    uniqueId = d.uniqueId;
    saveNumber = d.drillTableNumber;
    // A maximum of 0 gives an empty bar instead of a division by zero. Durability 30 of 120 gives
    // 0.25; sliderValue itself is not limited, but the bar's fill is kept between 0 and 1.
    sliderValue = d.maxDurability > 0 ? d.nowDurability / static_cast<float>(d.maxDurability) : 0.0f;
    if (engine::Image* fill = slider.Get()) fill->fillAmount = std::clamp(sliderValue, 0.0f, 1.0f);
    SetShown(sliderObject, true);
    const int enchants = d.GetEnchantAmount();
    starsShown = std::clamp(enchants, 0, DrillSaveData::ENCHANT_SLOT_COUNT);
    if (engine::Image* stars = starStrip.Get()) {
        // The strip is a single image cut off by its fill, so the number of stars is the share of
        // filled enchant slots.
        stars->fillAmount = static_cast<float>(starsShown) / static_cast<float>(DrillSaveData::ENCHANT_SLOT_COUNT);
    }
    frameIndex = std::clamp(enchants, 0, 5);
    SetSprite(drillBGImage.Get(), FrameSprite(frameIndex));
    SetSprite(drillImage.Get(), DrillSprite(d.drillTableNumber));
    plusAmountText.Set(d.GetPlusAmountText());
    // Update recolours the label only while isMax holds, so without this reset a cell reused for a
    // lower drill would keep its last rainbow colour.
    if (engine::Text* t = plusAmountLabel.Get()) t->color = engine::Color::White();
    isMax = d.plusAmount >= DrillAwakenPanel::MAX_AWAKEN_AMOUNT;
    SetShown(rockImage, d.isRock);
    SetShown(sokanImage, d.isSokan);
}

void DrillContent::Update() {
    if (!isMax) return;
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (engine::Text* t = plusAmountLabel.Get(); t && rm) t->color = rm->RainbowColor();
}

// Selects this cell. ShowCurrentDrillStatus takes the mark off the previous cell, and this cell's
// own mark is set afterwards.
void DrillContent::PressMyButton() {
    Se(3);
    if (engine::GameObject* frame = drillBG.Get()) {
        // A quick second press would otherwise start from a half-shrunk frame, so the running
        // tween is stopped and the scale set back to 1. The pulse goes to 0.8 and back in 0.2
        // seconds.
        engine::Tweens::Kill(frame);
        frame->transform().SetLocalScale({1, 1, 1});
        auto seq = engine::Tweens::NewSequence();
        seq->Append(engine::Tweens::Scale(frame, 0.8f, 0.1f)->SetEase(engine::Ease::OutQuad));
        seq->Append(engine::Tweens::Scale(frame, 1.0f, 0.1f)->SetEase(engine::Ease::OutQuad));
    }
    RecomputeHero();
    if (DrillPanel* p = HubDrillPanel()) p->ShowCurrentDrillStatus(this);
    SetShown(bg, true);
}

void DrillContent::ChangeSelectOption(bool b) { SetShown(bg, b); }

void DrillContent::OpenDrillStatusUIPanel() {
    if (!GetDrillSaveData()) return;
    CommonCanvas* hub = Hub();
    if (DrillStatusUIPanel* p = hub ? hub->drillStatusUIPanel.Get() : nullptr) p->PanelInit(this);
}

// ---- DrillParent ----

void DrillParent::ResetChild() {
    // The loop runs until childCount is 0, which relies on DestroyNow detaching a child at once
    // and not at the end of the frame.
    engine::Transform& t = gameObject()->transform();
    while (t.childCount() > 0) DestroyNow(t.GetChild(t.childCount() - 1)->gameObject());
}

// Returns the first child that is a drill cell, or nullptr for an empty slot. SetActiveDrill and
// UpdateActiveData rely on a holder having one cell at most.
DrillContent* DrillParent::Held() const {
    const engine::Transform& t = gameObject()->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* c = t.GetChild(i)->gameObject()->GetComponent<DrillContent>()) return c;
    }
    return nullptr;
}

// ---- NeedSozaiImageBG ----

void NeedSozaiImageBG::ContentInit(int num, int need) {
    sozaiNum = num;
    // A negative number marks an unused place in the recipe, and its icon is hidden.
    if (num < 0) {
        dimmed = false;
        gameObject()->SetActive(false);
        return;
    }
    SetSprite(sozaiImage.Get(), SozaiSprite(num));
    // Dimmed when too little is owned: 3 of 5 is dimmed, 5 of 5 is not.
    dimmed = Held(num) < need;
    SetShown(disableImage, dimmed);
    gameObject()->SetActive(true);
}

// ---- EnchantListContent ----

void EnchantListContent::ContentInit(int num) {
    // The number is kept even when the row ends up hidden. A negative one is an ordinary empty
    // slot; one that the table lacks is hidden too, but also logged.
    enchantNum = num;
    const EnchantData* row = num >= 0 ? EnchantRow(num) : nullptr;
    if (!row) {
        if (num >= 0) spdlog::warn("workshop: enchant row {} is not in the loaded enchant table", num);
        enchantName.Set("");
        wakuShown = false;
        gameObject()->SetActive(false);
        return;
    }
    enchantName.Set(row->enchantName());
    // The frame starts at rank 5; rank 4 goes without.
    wakuShown = row->Rank > 4;
    SetShown(waku, wakuShown);
    gameObject()->SetActive(true);
}

// ---- DrillStatusUI ----

engine::Seam<void(int, int)> DrillStatusUI::openEnchantDisc{"DrillStatusUI.openEnchantDisc"};

DrillSaveData* DrillStatusUI::GetDrillSaveData() const { return FindDrill(dsdId); }

void DrillStatusUI::StatusInit(DrillSaveData* dsd) {
    if (!dsd) return;
    // While this is set, ChangeDrillName does nothing, so filling the name field can't be taken
    // for the player renaming the drill.
    filling_ = true;
    dsdId = dsd->uniqueId;
    nameText.Set(dsd->GetDrillNickName());
    if (engine::InputField* f = nameField.Get()) f->SetTextWithoutNotify(nameText.value);
    const DrillData* row = dsd->GetDrillData();
    disc.Set(row ? row->drillDisc() : std::string());
    if (DrillContent* c = drillContent.Get()) c->ContentInit(dsd);
    SetShown(sokanObject, dsd->isSokan);
    rockToggleOn = dsd->isRock;
    // The toggle must show this drill's lock before ChengeToggle runs, because that reads the
    // toggle back into isRock. In the other order the lock of the drill shown before would be
    // written to this one. dsdId has to be set by then for the same reason.
    if (engine::Toggle* t = rockToggle.Get()) t->SetIsOnWithoutNotify(dsd->isRock);
    ChengeToggle();
    // The values: computing the drill hands its extras to the hero, which then gets
    // those of the drill in hand back.
    const std::array<int, 8> values = dsd->GetCalcStatusList();
    RestoreHeldDrillExtras();
    for (size_t k = 0; k < statusTextList.size(); ++k) statusTextList[k].Set(StatusText(values[k]));
    for (size_t k = 0; k < enchantListContents.size(); ++k) {
        if (EnchantListContent* e = enchantListContents[k].Get()) e->ContentInit(dsd->enchantNumList[k]);
    }
    if (row) {
        const auto recipe = row->GetMakeSozaiList();
        for (size_t k = 0; k < sozaiImageList.size() && k < recipe.size(); ++k) {
            if (NeedSozaiImageBG* n = sozaiImageList[k].Get()) n->ContentInit(recipe[k][0], recipe[k][1]);
        }
    } else {
        // Without a table row there is no recipe, so the icons left from the previous drill are
        // hidden.
        for (auto& n : sozaiImageList) {
            if (NeedSozaiImageBG* s = n.Get()) s->ContentInit(-1, 0);
        }
    }
    filling_ = false;
}

void DrillStatusUI::Refresh() {
    if (DrillSaveData* d = GetDrillSaveData()) StatusInit(d);
}

// Copies the toggle into the drill's lock and hides the delete button while it is locked. It
// serves a player's change as well as the fill in StatusInit.
void DrillStatusUI::ChengeToggle() {
    DrillSaveData* d = GetDrillSaveData();
    if (!d) return;
    if (engine::Toggle* t = rockToggle.Get()) rockToggleOn = t->isOn();
    d->isRock = rockToggleOn;
    SetShown(deleteButton, !d->isRock);
    if (DrillContent* c = drillContent.Get()) c->ContentUpdate();
    CommonCanvas* hub = Hub();
    DrillPanel* list = hub ? hub->drillPanel.Get() : nullptr;
    DrillGetPanel* got = hub ? hub->drillGetPanel.Get() : nullptr;
    // One view is refreshed, the first that is open in this order: the drill panel's selected
    // cell, the status panel, the slots of the new-drill panel.
    if (list && list->isOpen()) {
        if (DrillContent* cur = list->GetCurrentDrill()) cur->ContentUpdate();
    } else if (StatusPanelOpen()) {
        FrameHooks::Call(FrameHooks::updateStatusPanel);
    } else if (got && got->isOpen()) {
        got->ShowActiveDrills();
    }
}

void DrillStatusUI::ChangeDrillName() {
    if (filling_) return;
    DrillSaveData* d = GetDrillSaveData();
    if (!d) return;
    // Without an input field the name already on display is taken.
    std::string typed = nameField ? nameField->text() : nameText.value;
    std::string clean = CleanNickname(typed);
    // drillName holds Base64 and not plain text, so it can't be shown or compared directly; a name
    // with nothing left after cleaning is stored empty.
    d->drillName = clean.empty() ? std::string() : engine::crypto::Base64Encode(std::string_view(clean));
    nameText.Set(d->GetDrillNickName());
    // The field shows what is stored at once: the cleaned nickname, or the table's name
    // when the nickname was cleared.
    if (engine::InputField* f = nameField.Get(); f && f->text() != nameText.value) f->SetTextWithoutNotify(nameText.value);
    SaveNow();
}

void DrillStatusUI::OpenDeletePanel() {
    DrillSaveData* d = GetDrillSaveData();
    CommonCanvas* hub = Hub();
    // The lock is tested here too, so a locked drill can't reach the delete panel even if the
    // button is pressed.
    if (!d || d->isRock || !hub) return;
    if (DrillDeletePanel* p = hub->drillDeletePanel.Get()) p->PanelInit(d);
}

void DrillStatusUI::OpenEnchantDisc(int enchantIndex) {
    // Does nothing for a drill that is gone or while the seam is unset.
    if (!GetDrillSaveData()) return;
    if (openEnchantDisc) openEnchantDisc(dsdId, enchantIndex);
}

void DrillStatusUI::CloseEnchantDisc() { SetShown(enchantDiscBG, false); }

// ---- DrillPanel ----

bool DrillPanel::isOpen() const { return gameObject()->activeSelf(); }

void DrillPanel::PanelInit() {
    PanelInit_NoneAudio();
    SaveSlot* s = Slot();
    // Without a save the index is -1, which matches no slot, so no number turns red.
    const int inHand = s ? s->heroData.setDrillIndex : -1;
    for (size_t i = 0; i < activeSlotNumColors.size(); ++i) {
        // The slot in hand gets a red number, the others black. The colour is stored even when the
        // label for it is missing.
        activeSlotNumColors[i] = static_cast<int>(i) == inHand ? 0xFF0000FF : 0x000000FF;
        if (i < activeSlotNumImageList.size()) {
            if (engine::Text* t = activeSlotNumImageList[i].Get()) t->color = ColorOf(activeSlotNumColors[i]);
        }
    }
    RefreshDrillPanel();
}

// Removes the cells from both places they can be in, the list and the slot holders, then drops the
// references to them. With currentDrill reset, the next build selects afresh.
void DrillPanel::ContentInit() {
    if (engine::GameObject* parent = contentParent.Get()) {
        engine::Transform& t = parent->transform();
        while (t.childCount() > 0) DestroyNow(t.GetChild(t.childCount() - 1)->gameObject());
    }
    for (auto& h : activeDrillParents) {
        if (DrillParent* p = h.Get()) p->ResetChild();
    }
    contentList.clear();
    currentDrill.Reset();
}

// Rebuilds the panel from the save: cells first, then slots, order, count and the delayed
// selection. Cell pointers taken before the call are of no use after it, as the old cells are
// destroyed.
void DrillPanel::RefreshDrillPanel() {
    ContentInit();
    SaveSlot* s = Slot();
    const bool any = s && !s->drillSaveList.empty();
    SetShown(drillStatusBG, any);
    if (s) {
        contentList.reserve(s->drillSaveList.size());
        for (const DrillSaveData& d : s->drillSaveList) {
            engine::GameObject* obj = engine::Prefabs::Instantiate(cellTemplate, contentParent.Get());
            DrillContent* cell = obj ? obj->GetComponent<DrillContent>() : nullptr;
            if (!cell) {
                spdlog::error("workshop: the cell template {} makes no drill cell", cellTemplate);
                // The remaining steps still run, so the panel opens with the cells made so far.
                break;
            }
            obj->SetName("DrillCell" + std::to_string(d.uniqueId));
            obj->SetActive(true);
            cell->ContentInit(&d);
            contentList.emplace_back(cell);
            // A cell in a slot moves to its holder but stays in contentList, so CellOf and the
            // sorting still find it.
            const auto& ids = s->heroData.activeDrillUniqueIdList;
            for (size_t i = 0; i < ids.size() && i < activeDrillParents.size(); ++i) {
                if (ids[i] == d.uniqueId) {
                    MoveToHolder(cell, static_cast<int>(i));
                    break;
                }
            }
        }
    }
    SetContentIndex();
    UpdateDrillAmount();
    Show();
    // Several refreshes in one frame leave a single selection waiting, the latest.
    if (firstSelection_) StopRoutine(firstSelection_);
    firstSelection_ = StartRoutine(FirstSelection(engine::Ref<DrillPanel>(this)));
}

engine::Routine DrillPanel::FirstSelection(engine::Ref<DrillPanel> self) {
    co_await engine::NextFrame();
    DrillPanel* p = self.Get();
    if (!p) co_return;
    // The handle is cleared as soon as the routine goes on, so a later refresh or close does not
    // try to stop one that has finished.
    p->firstSelection_ = {};
    // The drill in the lowest filled slot is preferred. If that leaves nothing selected, the first
    // cell of the sorted list is pressed.
    for (auto& h : p->activeDrillParents) {
        DrillParent* holder = h.Get();
        if (DrillContent* c = holder ? holder->Held() : nullptr) {
            c->PressMyButton();
            break;
        }
    }
    if (!p->currentDrill && !p->contentList.empty()) {
        if (DrillContent* c = p->contentList.front().Get()) c->PressMyButton();
    }
}

// Sorts contentList by the saved pattern and brings the displayed order in line. A pattern outside
// 0 to 2, or a missing save, leaves the order as it is.
void DrillPanel::SetContentIndex() {
    SaveSlot* s = Slot();
    const int pattern = s ? s->drillSortingPattern : -1;
    if (pattern < 0 || pattern > 2) return;
    struct Key {
        engine::Ref<DrillContent> cell;
        int row, creation;
        bool rock;
    };
    // Saves a search through the drills for each cell. The pointers lead into drillSaveList, which
    // must not change before the keys are built.
    std::unordered_map<int, const DrillSaveData*> byId;
    if (s) {
        byId.reserve(s->drillSaveList.size());
        for (const DrillSaveData& d : s->drillSaveList) byId.emplace(d.uniqueId, &d);
    }
    std::vector<Key> keys;
    keys.reserve(contentList.size());
    for (auto& c : contentList) {
        DrillContent* cell = c.Get();
        if (!cell) continue;
        auto it = byId.find(cell->uniqueId);
        const DrillSaveData* d = it != byId.end() ? it->second : nullptr;
        // A cell whose drill is gone is sorted by the table row it last showed, with creation 0
        // and no lock.
        keys.push_back({c, d ? d->drillTableNumber : cell->saveNumber, d ? d->creationIndex : 0, d && d->isRock});
    }
    auto byPattern = [pattern](const Key& a, const Key& b) {
        switch (pattern) {
            // Table row first, then creation: the pairs (3, 1), (1, 7), (1, 2) become (1, 2), (1,
            // 7), (3, 1).
            case 0: return a.row != b.row ? a.row < b.row : a.creation < b.creation;
            case 1: return a.creation < b.creation;
            // Puts locked drills ahead of the rest and says nothing about order within either
            // group; the stable sort keeps the order they had.
            default: return a.rock && !b.rock;
        }
    };
    std::stable_sort(keys.begin(), keys.end(), byPattern);
    contentList.clear();
    engine::GameObject* parent = contentParent.Get();
    for (Key& k : keys) {
        contentList.push_back(k.cell);
        DrillContent* cell = k.cell.Get();
        // Cells in slot holders have another parent and are passed over. Sending the others to the
        // end one by one leaves them in sorted order.
        if (parent && cell && cell->gameObject()->transform().parent() == &parent->transform()) {
            cell->gameObject()->transform().SetAsLastSibling();
        }
    }
}

void DrillPanel::ChangeSortingPattern(int num) {
    if (SaveSlot* s = Slot()) s->drillSortingPattern = num;
    SetContentIndex();
}

// Owning exactly the maximum is still shown in white; the count turns red from one above it, the
// same limit at which SelfClose refuses.
void DrillPanel::UpdateDrillAmount() {
    SaveSlot* s = Slot();
    const int have = s ? s->GetHaveDrillAmount() : 0;
    const int max = ResourcesMaster::GetDrillMaxAmount();
    drillAmountText.Set(std::to_string(have) + "/" + std::to_string(max));
    drillAmountColor = have > max ? 0xFF0000FF : 0xFFFFFFFF;
    if (engine::Text* t = drillAmountLabel.Get()) t->color = ColorOf(drillAmountColor);
}

void DrillPanel::ShowCurrentDrillStatus(DrillContent* cell) {
    // The mark is taken from the previous cell only when another one is chosen, so pressing the
    // same cell again keeps it.
    if (DrillContent* prev = currentDrill.Get(); prev && prev != cell) prev->ChangeSelectOption(false);
    currentDrill = cell;
    DrillSaveData* d = cell ? cell->GetDrillSaveData() : nullptr;
    const DrillData* row = d ? d->GetDrillData() : nullptr;
    SaveSlot* s = Slot();
    bool awaken = false;
    if (row && s && row->AwakenSozai >= 0) {
        // Awakening is offered once its material has been obtained for the first time, whatever
        // amount is held now. A negative AwakenSozai, or one beyond the saved list, hides the
        // button.
        awaken = static_cast<size_t>(row->AwakenSozai) < s->sozaiSaveList.size() &&
                 s->sozaiSaveList[static_cast<size_t>(row->AwakenSozai)].isFirstGot;
    }
    SetShown(awakenButton, awaken);
    if (DrillStatusUI* ui = drillStatusUI.Get(); ui && d) ui->StatusInit(d);
}

DrillContent* DrillPanel::CellOf(int uniqueId) const {
    for (const auto& c : contentList) {
        if (DrillContent* cell = c.Get(); cell && cell->uniqueId == uniqueId) return cell;
    }
    return nullptr;
}

// Puts the cell back under the list with activeIndex -1, the sign for no slot. Its place among the
// others is set later by SetContentIndex.
void DrillPanel::MoveToList(DrillContent* cell) {
    if (!cell) return;
    if (engine::GameObject* parent = contentParent.Get()) cell->gameObject()->transform().SetParent(&parent->transform(), false);
    cell->activeIndex = -1;
}

// Centres the cell in the holder and records the slot. With a bad slot or a missing holder the
// cell stays where it was and keeps its activeIndex.
void DrillPanel::MoveToHolder(DrillContent* cell, int slot) {
    if (!cell || slot < 0 || static_cast<size_t>(slot) >= activeDrillParents.size()) return;
    DrillParent* holder = activeDrillParents[static_cast<size_t>(slot)].Get();
    if (!holder) return;
    engine::GameObject* g = cell->gameObject();
    g->transform().SetParent(&holder->gameObject()->transform(), false);
    if (auto* rt = g->GetComponent<engine::RectTransform>()) {
        rt->SetAnchor({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->anchoredPosition = {0, 0};
    }
    g->transform().SetLocalPosition({0, 0, 0});
    cell->activeIndex = slot;
}

// Puts the selected cell into a slot, swapping with the cell already there. With a in slot 0 and b
// in slot 2, choosing 2 sends b to 0 and a to 2; if a came from the list, b goes back to the list.
void DrillPanel::SetActiveDrill(int indexNum) {
    DrillContent* a = currentDrill.Get();
    if (!a || indexNum < 0 || static_cast<size_t>(indexNum) >= activeDrillParents.size()) return;
    Se(5);
    DrillParent* holder = activeDrillParents[static_cast<size_t>(indexNum)].Get();
    DrillContent* b = holder ? holder->Held() : nullptr;
    if (b && b != a) {
        // The cell in the target slot has to move first, because MoveToHolder overwrites the
        // activeIndex that tells where a came from.
        if (a->activeIndex < 0) {
            MoveToList(b);
        } else {
            MoveToHolder(b, a->activeIndex);
        }
    }
    MoveToHolder(a, indexNum);
    UpdateActiveData();
}

void DrillPanel::RemoveActiveDrill() {
    Se(1);
    DrillContent* a = currentDrill.Get();
    // The sound has played by now, even when the selected drill is in no slot.
    if (!a || a->activeIndex == -1) return;
    MoveToList(a);
    UpdateActiveData();
}

// Writes the slots back to the save as the holders show them, so call it after the cells have been
// moved. The hero and the drill bar follow after the ids are written.
void DrillPanel::UpdateActiveData() {
    if (SaveSlot* s = Slot()) {
        auto& ids = s->heroData.activeDrillUniqueIdList;
        for (size_t i = 0; i < ids.size(); ++i) {
            DrillParent* holder = i < activeDrillParents.size() ? activeDrillParents[i].Get() : nullptr;
            DrillContent* c = holder ? holder->Held() : nullptr;
            // An empty or missing holder, or a cell whose drill is gone, is saved as 0.
            ids[i] = c && c->GetDrillSaveData() ? c->uniqueId : 0;
        }
    }
    RecomputeHero();
    RefreshDrillBar();
    if (DrillContent* c = currentDrill.Get()) {
        if (DrillStatusUI* ui = drillStatusUI.Get()) ui->StatusInit(c->GetDrillSaveData());
    }
    // A cell returned to the list sits at its end until this sorts it in.
    SetContentIndex();
}

void DrillPanel::UpdateCurrentDrill() {
    DrillContent* c = currentDrill.Get();
    if (!c || !c->GetDrillSaveData()) return;
    c->ContentUpdate();
    // Pressing the cell again refills the status view and keeps it selected, with the same sound
    // and pulse as a real press.
    c->PressMyButton();
}

void DrillPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

// Refuses to close while more drills are owned than allowed. The early return leaves the cells and
// the close action in place, so closing can be tried again.
void DrillPanel::SelfClose() {
    SaveSlot* s = Slot();
    if (s && s->GetHaveDrillAmount() > ResourcesMaster::GetDrillMaxAmount()) {
        Caution("所持ドリル上限");
        return;
    }
    // Otherwise a selection still waiting for its frame would go on after the panel has closed.
    if (firstSelection_) StopRoutine(firstSelection_);
    firstSelection_ = {};
    ContentInit();
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

void DrillPanel::OpenAwakenPanel() {
    CommonCanvas* hub = Hub();
    if (DrillAwakenPanel* p = hub ? hub->drillAwakenPanel.Get() : nullptr) p->PanelInit();
}

void DrillPanel::OpenRepairPanel() {
    CommonCanvas* hub = Hub();
    if (DrillRepairPanel* p = hub ? hub->drillRepairPanel.Get() : nullptr) p->PanelInit();
}

void DrillPanel::OpenTenkePanel() {
    CommonCanvas* hub = Hub();
    if (DrillTenkePanel* p = hub ? hub->drillTenkePanel.Get() : nullptr) p->PanelInit();
}

// ---- DrillStatusUIPanel ----

bool DrillStatusUIPanel::isOpen() const { return gameObject()->activeSelf(); }

void DrillStatusUIPanel::PanelInit(DrillContent* dc) {
    if (!dc) return;
    // Only the id is taken from the cell, so the panel doesn't depend on the cell staying alive.
    PanelInitForDrill(dc->uniqueId);
}

void DrillStatusUIPanel::PanelInitForDrill(int uniqueId) {
    DrillSaveData* d = FindDrill(uniqueId);
    // An id that matches no drill leaves the panel closed.
    if (!d) return;
    Panel::PanelInit();
    if (DrillStatusUI* ui = drillStatusUI.Get()) ui->StatusInit(d);
    Show();
}

void DrillStatusUIPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

// ---- DrillGetPanel ----

bool DrillGetPanel::isOpen() const { return gameObject()->activeSelf(); }

DrillSaveData* DrillGetPanel::GetCurrentDrillSaveData() const { return FindDrill(dsdId); }

void DrillGetPanel::Open(DrillSaveData* dsd) {
    AddCloseAction(SelfCloseAction());
    // Set before the views are filled, since GetCurrentDrillSaveData and SetActiveDrill find the
    // drill through it; 0 means none.
    dsdId = dsd ? dsd->uniqueId : 0;
    if (DrillStatusUI* ui = drillStatusUI.Get(); ui && dsd) ui->StatusInit(dsd);
    ShowActiveDrills();
    Show();
}

void DrillGetPanel::PanelInit(DrillSaveData* dsd) { Open(dsd); }

void DrillGetPanel::PanelInit_OpenPanel(DrillSaveData* dsd) {
    if (CommonCanvas* hub = Hub()) hub->SomeThingPanelOpen();
    Open(dsd);
}

void DrillGetPanel::ShowActiveDrills() {
    SaveSlot* s = Slot();
    for (size_t i = 0; i < activeDrills.size(); ++i) {
        DrillContent* view = activeDrills[i].Get();
        if (!view) continue;
        const int id = s && i < s->heroData.activeDrillUniqueIdList.size() ? s->heroData.activeDrillUniqueIdList[i] : 0;
        DrillSaveData* d = FindDrill(id);
        // A slot whose drill is missing is hidden, not drawn as an empty cell.
        view->gameObject()->SetActive(d != nullptr);
        if (d) view->ContentInit(d);
    }
}

void DrillGetPanel::UpdateGotDrillStatus() {
    if (DrillSaveData* d = GetCurrentDrillSaveData()) {
        if (DrillStatusUI* ui = drillStatusUI.Get()) ui->StatusInit(d);
    }
}

void DrillGetPanel::SetActiveDrill(int slotNum) {
    SaveSlot* s = Slot();
    DrillSaveData* d = GetCurrentDrillSaveData();
    // Nothing changes and the panel stays open when the save, the drill or the slot is not valid.
    if (!s || !d || slotNum < 0 || static_cast<size_t>(slotNum) >= s->heroData.activeDrillUniqueIdList.size()) return;
    // The drill may already stand in another slot: it leaves that one.
    for (int& id : s->heroData.activeDrillUniqueIdList) {
        if (id == d->uniqueId) id = 0;
    }
    s->heroData.activeDrillUniqueIdList[static_cast<size_t>(slotNum)] = d->uniqueId;
    Se(5);
    // The hero is recomputed from the new ids, so this has to come after the slot is written; the
    // bar and the drill panel are redrawn next.
    RecomputeHero();
    RefreshDrillBar();
    if (DrillPanel* list = HubDrillPanel(); list && list->isOpen()) list->RefreshDrillPanel();
    SelfClose();
}

void DrillGetPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
    CommonCanvas* hub = Hub();
    DrillCreateSelectPanel* list = hub ? hub->drillCreateSelectPanel.Get() : nullptr;
    // Goes by whether the creation list is open, not by which call opened this panel.
    if (!(list && list->isOpen()) && hub) hub->SomeThingPanelClose();
}

}  // namespace game
