#include "field/npc/Patch54_Map5.h"

#include "core/save/CommonSaveData.h"
#include "engine/runtime/GameObject.h"
#include "field/npc/Map5NPC.h"
#include "field/npc/NpcTalk.h"

namespace game {

void Patch54_Map5::Start() {
    CommonSaveData* common = npc::Common();
    if (common && common->isPatch54) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    StartRoutine(GetPresent());
}

engine::Routine Patch54_Map5::GetPresent() {
    co_await engine::WaitSeconds(WAIT_SECONDS);
    // The flag is read again: a talk with the quest NPC within the wait gave it already.
    if (Map5NPC::DestroyedCount() > Map5NPC::QUEST_GOAL) Map5NPC::GiveReward();
}

}  // namespace game
