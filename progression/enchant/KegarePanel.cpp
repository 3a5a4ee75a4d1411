/*
 * Runs the purification dialog. Opening it registers a close action and arms the hold button; a
 * completed hold purifies the current save slot, reports the kept stars and the point value,
 * saves, refreshes the enchant list and closes. The close action added on opening is removed in
 * SelfClose, so the two have to stay paired.
 */
#include "progression/enchant/KegarePanel.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/AddEnchantPanelParts.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"

namespace game {

using namespace workshop;

using namespace game::addenchantpanelparts;

bool KegarePanel::isOpen() const { return gameObject()->activeSelf(); }

void KegarePanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    Se(0);
    engine::Ref<KegarePanel> self(this);
    if (NagaoshiButton* n = nagaoshiButton.Get()) {
        // The callback holds a Ref and looks the panel up again when the hold completes, so a
        // panel destroyed meanwhile is skipped instead of being called through a dangling pointer.
        n->NagaoshiInit([self] {
            if (KegarePanel* p = self.Get()) p->OnLongPressComplete();
        });
        n->SetNagaoShiEnable(true);
    }
    Show();
}

void KegarePanel::OnLongPressComplete() {
    SaveSlot* s = Slot();
    if (!s) return;
    const enchant::Purification r = enchant::Purify(*s);
    CommonCanvas* hub = Hub();
    if (TextWindowPanel* w = hub ? hub->textWindowPanel.Get() : nullptr) {
        w->ShowMsgText(CautionText("ダークスター獲得") + " +" + std::to_string(r.starsKept) + "\n" + CautionText("内部穢れポイント") +
                       std::to_string(r.kegarePoint));
    }
    // Saving comes after Purify so that the stored data holds its result.
    SaveNow();
    if (AddEnchantPanel* list = List()) list->ListUpdate();
    SelfClose();
}

void KegarePanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
