#pragma once
// The race ranking.
#include <string>

#include "core/server/BackendMaster.h"
#include "core/ui/Panel.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "shop/online/RankingPanel.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class RankingPanel;

class RaceRankingPanel : public RankingPanel {
public:
    static const RankingKind kKind;
    RaceRankingPanel() : RankingPanel(kKind) {}
};

}  // namespace game
