/*
 * Tells the player's own rows by comparing user IDs; while the stored ID is empty no row counts as
 * his, not even one with an empty ID.
 */
#include "shop/online/RankingRow.h"

#include "core/ui/FrameHooks.h"
#include "core/save/CommonSaveData.h"
#include "engine/ui/Image.h"

namespace game {

std::string RankingRow::ShownName(const std::string& uid, const std::string& name, bool* own) {
    const CommonSaveData* c = FrameHooks::Common();
    const bool mine = c && !c->userID.empty() && uid == c->userID;
    if (own) *own = mine;
    return mine ? c->userName : name;
}

void RankingRow::Paint(engine::Image* bg, bool own) {
    if (bg && own) bg->color = engine::Color{1, 0, 0, 1};
}

}  // namespace game
