/*
 * Shows one material from its table row and its saved count, and can place one unit of it on the
 * field. PanelInit stores the material number that the later count, toggle and placement calls
 * work on. Placing goes through range, stock and field checks, and the count drops only once the
 * field has accepted the block.
 */
#include "progression/status/SozaiDiscPanel.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "field/hero/Hero.h"
#include "field/stones/StoneManager.h"
#include "progression/drill/Workshop.h"
#include "progression/status/SozaiPanel.h"

namespace game {

void SozaiDiscPanel::PanelInit(int num) {
    Panel::PanelInit();
    saveNum = num;
    SaveSlot* slot = workshop::Slot();
    // Set without notifying, so filling the panel doesn't count as the player flipping the switch.
    if (engine::Toggle* t = sozaiToggle.Get()) t->SetIsOnWithoutNotify(slot ? slot->GetSozaiData(num).isShow : true);
    const SozaiData* row = workshop::SozaiRow(num);
    sozaiName.Set(row ? row->sozaiName() : std::string());
    sozaiDisc.Set(row ? row->sozaiDisc() : std::string());
    if (engine::Image* img = sozaiImage.Get()) workshop::SetSprite(img, workshop::SozaiSprite(num));
    AmountText();
    Show();
}

void SozaiDiscPanel::AmountText() {
    SaveSlot* slot = workshop::Slot();
    sozaiAmount.Set(Concat({"x", FormatN0(slot ? slot->GetSozaiData(saveNum).haveAmount : 0)}));
}

void SozaiDiscPanel::ChangeToggle() {
    SaveSlot* slot = workshop::Slot();
    engine::Toggle* t = sozaiToggle.Get();
    if (slot && t) slot->GetSozaiData(saveNum).isShow = t->isOn();
}

void SozaiDiscPanel::SozaiPut() {
    SaveSlot* slot = workshop::Slot();
    if (!slot) return;
    // Numbers 0 to 99 pass and 100 is refused. This check stands before the save is read with
    // saveNum, which is -1 until the first PanelInit.
    if (saveNum >= PUT_LIMIT || saveNum < 0) {
        workshop::Caution("置けない素材");
        return;
    }
    if (slot->GetSozaiData(saveNum).haveAmount <= 0) {
        workshop::Caution("素材不足");
        return;
    }
    StoneManager* field = StoneManager::Instance();
    // Stays false on the vault map, without a field or hero, or when DropStone refuses; these
    // cases share one caution and cost nothing.
    bool placed = false;
    if (slot->currentMapNumber != VAULT_MAP && field && Hero::Instance()) {
        const engine::Vector2Int cell = Hero::Instance()->GetPosition();
        placed = field->DropStone(saveNum, {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f});
    }
    if (!placed) {
        workshop::Caution("素材設置不可");
        return;
    }
    slot->GetSozaiData(saveNum).DecAmount(1);
    AmountText();
    workshop::Se(5);
    CommonCanvas* hub = workshop::Hub();
    // The list keeps its own count texts, so it has to be refreshed as well.
    if (SozaiPanel* list = hub ? hub->sozaiPanel.Get() : nullptr) list->PanelUpdate();
}

void SozaiDiscPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
