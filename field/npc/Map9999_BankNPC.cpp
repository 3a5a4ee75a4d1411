/*
 * Places the banker, has its cell marked as indestructible, and on approach shows a line of text
 * and then opens the bank panel found through the common canvas.
 */
#include "field/npc/Map9999_BankNPC.h"

#include "core/ui/CommonCanvas.h"
#include "field/npc/BankPanel.h"
#include "field/npc/NpcTalk.h"
#include "field/stones/StoneManager.h"

namespace game {

void Map9999_BankNPC::BeforePlace(StoneManager& sm) { sm.SetDontDestroyBlock(BLOCK_X, BLOCK_Y); }

std::optional<engine::Vector2> Map9999_BankNPC::PlacePosition(int halfW, int /*rows*/) {
    // A halfW of 7 gives (7.5, 10.5), half a unit past the block's cell (7, 10) on both axes;
    // NearCenter takes that half off again.
    return engine::Vector2{static_cast<float>(halfW) + 0.5f, 10.5f};
}

engine::Vector2 Map9999_BankNPC::NearCenter() const {
    engine::Vector2 p = FieldPoint::NearCenter();
    return {p.x - 0.5f, p.y - 0.5f};
}

void Map9999_BankNPC::OnHeroNear() {
    npc::ShowTextThen(npc::NpcText("銀行NPC"), [] { OpenBankPanel(); });
}

void Map9999_BankNPC::OpenBankPanel() {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (BankPanel* p = hub ? hub->bankPanel.Get() : nullptr) p->PanelInit();
}

}  // namespace game
