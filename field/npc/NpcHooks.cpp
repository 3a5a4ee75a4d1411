/*
 * Hands the NPCs' builders and templates over to the game; the first three registrations skip what
 * is already registered.
 */
#include "field/npc/NpcHooks.h"

#include "field/npc/MagicKinokoNPC.h"
#include "field/npc/NpcPanels.h"
#include "field/npc/NpcPrefabs.h"

namespace game {

void NpcHooks::Install() {
    NpcPanels::Register();
    NpcPanels::RegisterReviewTemplate();
    NpcPrefabs::Register();
    MagicKinokoNPC::RegisterTrip();
}

}  // namespace game
