/*
 * Builds the list for one accessory slot and paints its rows from the stored preset. Opening
 * destroys the old rows, instantiates one per released accessory, marks the worn ones and only
 * then shows the panel. The rows call back into PanelUpdate and CurrentSlotContentReset when
 * pressed, and both find rows by accessory number. currentSlotNum decides which preset entry
 * counts as the one being edited.
 */
#include "progression/gear/AccessoryPanel.h"

#include <string>

#include "core/masterdata/AccessoryData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/ContentParentSize.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/Workshop.h"
#include "progression/gear/AccessoryContent.h"
#include "progression/gear/Gear.h"

namespace game {

void AccessoryPanel::PanelInit(int slotNum) {
    currentSlotNum = slotNum;
    Panel::PanelInit();
    // Without this, opening the panel again would add a second set of rows to the first.
    DestroyRows();
    engine::RectTransform* parent = contentParent.Get();
    for (int n = 0; n < gear::AccessoryRowCount(); ++n) {
        const AccessoryData* row = gear::AccessoryRow(n);
        // Unreleased accessories are skipped but n still counts them, so a row's position in
        // contentList can differ from its accessory number.
        if (!row || row->Release <= 0) continue;
        engine::GameObject* obj = engine::Prefabs::Instantiate(contentPrefab, parent ? parent->gameObject() : gameObject());
        AccessoryContent* c = obj ? obj->GetComponent<AccessoryContent>() : nullptr;
        if (!c) continue;
        obj->SetName("AccessoryContent" + std::to_string(n));  // rows are named by the accessory they show
        c->panel = this;
        c->ContentInit(n);
        contentList.emplace_back(c);
    }
    // Needs the complete list, since RowOf finds only rows already added.
    PanelUpdate();
    Show();
    StartRoutine(ContentParentSize::ParentHeightChanger(contentParent));
}

// Searches by saveNumber, not by index, because skipped accessories leave gaps. Hidden rows are
// found too.
AccessoryContent* AccessoryPanel::RowOf(int n) const {
    for (const auto& r : contentList) {
        if (AccessoryContent* c = r.Get(); c && c->saveNumber == n) return c;
    }
    return nullptr;
}

// Entries without a row (an accessory not released, or a stored number outside the
// table) are skipped.
void AccessoryPanel::PanelUpdate() {
    SaveSlot* s = workshop::Slot();
    if (!s) return;
    const auto list = s->GetAccePresetData().acceIndexList;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const int k = list[static_cast<size_t>(i)];
        if (k < 0) continue;
        AccessoryContent* c = RowOf(k);
        if (!c) continue;
        // With entries 3, -1 and 7 and slot 0 being edited, row 3 is highlighted and row 7
        // disabled. Rows that no entry names keep their look, so callers must reset a row they
        // take out.
        if (i == currentSlotNum) {
            c->SetSelectColor();
        } else {
            c->SetDisable(currentSlotNum);
        }
    }
}

int AccessoryPanel::GetCurrentSlotAccessoryNumber() const {
    SaveSlot* s = workshop::Slot();
    if (!s || currentSlotNum < 0 || currentSlotNum >= AccessoryPresetData::SLOT_COUNT) return -1;
    return s->GetAccePresetData().acceIndexList[static_cast<size_t>(currentSlotNum)];
}

void AccessoryPanel::CurrentSlotContentReset() {
    const int k = GetCurrentSlotAccessoryNumber();
    if (k < 0) return;
    if (AccessoryContent* c = RowOf(k)) c->SetDefaultColor();
}

void AccessoryPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

// A row may already be gone, hence the check on each reference; the list is emptied either way.
void AccessoryPanel::DestroyRows() {
    for (auto& r : contentList) {
        if (AccessoryContent* c = r.Get()) engine::GameObject::Destroy(c->gameObject());
    }
    contentList.clear();
}

void AccessoryPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    DestroyRows();
    FrameHooks::Call(FrameHooks::updateStatusPanel);
    Hide();
}

bool AccessoryPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
