/*
 * Decides whether a ranking row belongs to the player and marks it, by name and by colour.
 */
#include "shop/online/RankingRow.h"

#include "core/ui/FrameHooks.h"
#include "core/save/CommonSaveData.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

std::string RankingRow::ShownName(const std::string& uid, const std::string& name, bool* own) {
    const CommonSaveData* c = FrameHooks::Common();
    // The check for an empty ID matters: without it a player who has no ID yet would own every row
    // whose uid is empty.
    const bool mine = c && !c->userID.empty() && uid == c->userID;
    if (own) *own = mine;
    return mine ? c->userName : name;
}

void RankingRow::Paint(engine::Image* bg, bool own) {
    if (!bg) return;
    // Only own rows are coloured; nothing here turns a red background back, so a row should be
    // freshly made.
    if (own) bg->color = engine::Color{1, 0, 0, 1};
    if (engine::Transform* plate = bg->gameObject()->transform().Find(kPlateName)) plate->gameObject()->SetActive(own);
}

}  // namespace game
