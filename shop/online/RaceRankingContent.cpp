/*
 * Turns one server race row into display texts, reading an unparsable time or level as 0.
 */
#include "shop/online/RaceRankingContent.h"

#include "core/server/ServerReply.h"
#include "core/util/FloatForString.h"
#include "shop/online/RankingRow.h"

namespace game {

// Level 0 shows as "Lv.1"; 2147483647 still gives "Lv.2147483648".
std::string RaceRankingContent::RankText(int64_t cronorank) { return "Lv." + std::to_string(cronorank + 1); }

void RaceRankingContent::ContentInit(size_t num, const ServerRaceData& row) {
    bool own = false;
    // Sets own as well as giving the name, so it must run before Paint.
    nameText.Set(RankingRow::ShownName(row.uid, row.name, &own));
    jyuniText.Set(RankingRow::Place(num));
    timeText.Set(FloatForString::ChangeMillisecondsForMinMillString(ServerReply::ParseInt(row.crono1).value_or(0)));
    rankText.Set(RankText(ServerReply::ParseInt(row.cronorank).value_or(0)));
    RankingRow::Paint(bg.Get(), own);
}

}  // namespace game
