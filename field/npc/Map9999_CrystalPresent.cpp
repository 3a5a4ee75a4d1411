/*
 * Hands out the gift crystals when the hero comes near and records that in the account's data.
 * KeepOnStart decides whether the object stays at all, and OnHeroNear checks the flag again, since
 * the object can be touched once more after giving.
 */
#include "field/npc/Map9999_CrystalPresent.h"

#include "core/save/CommonSaveData.h"
#include "field/npc/NpcTalk.h"

namespace game {

bool Map9999_CrystalPresent::KeepOnStart() {
    const CommonSaveData* common = npc::Common();
    // Without account data the gift does not stay.
    return common && common->isPatch107 && !common->isPatch110;
}

void Map9999_CrystalPresent::OnHeroNear() {
    CommonSaveData* common = npc::Common();
    if (!common) return;
    if (common->isPatch110) {
        npc::ShowText(npc::NpcText("ダービー記念受取済み"));
        return;
    }
    // The flag and the crystals are both changed before SaveCall, so one save holds both.
    common->isPatch110 = true;
    common->AddCrystal(0, FREE_CRYSTALS);
    npc::HeaderUpdate();
    npc::SaveCall();
    npc::ShowMsg(npc::NpcText("ダービー記念"));
}

}  // namespace game
