/*
 * Polls for the save data and the hub, then shows the notice, adds the crystals and calls for a
 * save.
 */
#include "field/npc/KinenEvent.h"

#include "core/save/CommonSaveData.h"
#include "core/ui/CommonCanvas.h"
#include "field/npc/NpcTalk.h"

namespace game {

void KinenEvent::Update() {
    CommonSaveData* common = npc::Common();
    if (!common || common->isPatch120 || !CommonCanvas::Instance()) return;
    // Set first, so the next Update returns early.
    common->isPatch120 = true;
    npc::ShowCautionBox(npc::CautionText("お詫び120"));
    common->AddCrystal(0, FREE_CRYSTALS);
    npc::HeaderUpdate();
    npc::SaveCall();
}

}  // namespace game
