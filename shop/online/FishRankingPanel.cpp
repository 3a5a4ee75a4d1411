/*
 * Supplies the table that makes the shared RankingPanel the fish screen: which request to send,
 * which row template to instantiate, and how to count and fill the rows.
 */
#include "shop/online/FishRankingPanel.h"

#include <vector>

#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LoadingPanel.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "shop/online/FishRankingContent.h"
#include "shop/online/RaceRankingContent.h"
#include "shop/online/RankingPanel.h"
#include "shop/online/RankingPanelParts.h"

namespace game {

using namespace game::rankingpanelparts;

// The entries are positional, so they must keep the field order of RankingKind. The base class
// holds a reference to this table, which therefore has to outlive the panels.
const RankingKind FishRankingPanel::kKind = {
    "not fish ranking data.",
    "FishRankingContent",
    &BackendMaster::GetFishRankingData,
    [](const BackendMaster& b) { return b.fishRankingList ? b.fishRankingList->size() : size_t{0}; },
    [](engine::GameObject& row, const BackendMaster& b, size_t num) { Fill<FishRankingContent>(row, b.fishRankingList, num); },
};

}  // namespace game
