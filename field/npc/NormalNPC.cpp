/*
 * Places a talker relative to the map's size and shows its pages when the hero comes near. The
 * joystick, if there is one, is reset before the pages open, and the language is chosen anew at
 * each talk.
 */
#include "field/npc/NormalNPC.h"

#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/npc/NpcTalk.h"

namespace game {

std::optional<engine::Vector2> NormalNPC::PlacePosition(int halfW, int rows) {
    if (setPos.x == 0.0f && setPos.y == 0.0f) return std::nullopt;
    return engine::Vector2{setPos.x + static_cast<float>(halfW), setPos.y + static_cast<float>(rows)};
}

void NormalNPC::OnHeroNear() {
    if (FloatingJoystick* j = Hero::Joystick()) j->Reset();
    npc::ShowPages(npc::JapaneseTalk() ? talkList : talkList_en);
}

}  // namespace game
