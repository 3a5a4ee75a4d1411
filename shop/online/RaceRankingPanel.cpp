/*
 * Supplies the race screen's table of differences, through which RankingPanel requests, counts and
 * fills race rows without knowing their type.
 */
#include "shop/online/RaceRankingPanel.h"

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

// The lambdas capture nothing, so they convert to the plain function pointers of RankingKind. A
// missing list counts as 0 rows, which makes PanelInit request it.
const RankingKind RaceRankingPanel::kKind = {
    "not race ranking data.",
    "RaceRankingContent",
    &BackendMaster::GetRaceRankingData,
    [](const BackendMaster& b) { return b.raceRankingList ? b.raceRankingList->size() : size_t{0}; },
    [](engine::GameObject& row, const BackendMaster& b, size_t num) { Fill<RaceRankingContent>(row, b.raceRankingList, num); },
};

}  // namespace game
