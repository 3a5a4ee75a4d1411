/*
 * Fills the detail view of one drill and writes the player's edits, the lock and the nickname,
 * back to its save entry. StatusInit stores the drill's id, and the other methods look the entry
 * up by that id and do nothing if it isn't found. While filling, a flag and the no-notify setters
 * keep the widgets from being taken for player input. A lock change is also passed on to whichever
 * drill screen is open behind the view.
 */
#include "progression/drill/DrillStatusUI.h"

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
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillGetPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillPanelParts.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/EnchantListContent.h"
#include "progression/drill/NeedSozaiImageBG.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillpanelparts;

// Hook for showing an enchant's description, called with the drill's unique id and the enchant's
// slot index.
engine::Seam<void(int, int)> DrillStatusUI::openEnchantDisc{"DrillStatusUI.openEnchantDisc"};

DrillSaveData* DrillStatusUI::GetDrillSaveData() const { return FindDrill(dsdId); }

void DrillStatusUI::StatusInit(DrillSaveData* dsd) {
    if (!dsd) return;
    // Makes ChangeDrillName return early until the fill is over, so setting up the view can't
    // rename or save the drill.
    filling_ = true;
    dsdId = dsd->uniqueId;
    nameText.Set(dsd->GetDrillNickName());
    if (engine::InputField* f = nameField.Get()) f->SetTextWithoutNotify(nameText.value);
    const DrillData* row = dsd->GetDrillData();
    disc.Set(row ? row->drillDisc() : std::string());
    if (DrillContent* c = drillContent.Get()) c->ContentInit(dsd);
    SetShown(sokanObject, dsd->isSokan);
    // The toggle must take the drill's lock before ChengeToggle runs, because that reads the
    // toggle back into isRock. In the other order, the previous drill's lock would be written to
    // this one.
    rockToggleOn = dsd->isRock;
    if (engine::Toggle* t = rockToggle.Get()) t->SetIsOnWithoutNotify(dsd->isRock);
    ChengeToggle();
    // The values: computing the drill hands its extras to the hero, which then gets
    // those of the drill in hand back.
    const std::array<int, 8> values = dsd->GetCalcStatusList();
    RestoreHeldDrillExtras();
    // The index runs over the text slots, so there must be no more than the 8 computed values.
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
        // Without a master row there is no recipe, so each slot is reset with -1 and 0 instead of
        // keeping the last drill's materials.
        for (auto& n : sozaiImageList) {
            if (NeedSozaiImageBG* s = n.Get()) s->ContentInit(-1, 0);
        }
    }
    filling_ = false;
}

// Refills from the save entry under the stored id, picking up changes made elsewhere.
void DrillStatusUI::Refresh() {
    if (DrillSaveData* d = GetDrillSaveData()) StatusInit(d);
}

// Serves the player's toggle and StatusInit alike. With no toggle widget, rockToggleOn keeps its
// value and is what gets stored.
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
    // One screen at most is updated: the open drill list comes first, then the status panel, then
    // the panel of newly gained drills.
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
    std::string typed = nameField ? nameField->text() : nameText.value;
    std::string clean = CleanNickname(typed);
    // The nickname is stored as Base64, so a cleaned "Ace" becomes "QWNl". An empty one is stored
    // as an empty string, which makes the table's name show again.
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
    // A locked drill is refused here too, besides its delete button being hidden by ChengeToggle.
    if (!d || d->isRock || !hub) return;
    if (DrillDeletePanel* p = hub->drillDeletePanel.Get()) p->PanelInit(d);
}

void DrillStatusUI::OpenEnchantDisc(int enchantIndex) {
    if (!GetDrillSaveData()) return;
    // Nothing happens while no handler is attached to the hook.
    if (openEnchantDisc) openEnchantDisc(dsdId, enchantIndex);
}

void DrillStatusUI::CloseEnchantDisc() { SetShown(enchantDiscBG, false); }

}  // namespace game
