#pragma once
// The fishing ranking.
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

class FishRankingPanel : public RankingPanel {
public:
    static const RankingKind kKind;
    FishRankingPanel() : RankingPanel(kKind) {}
};

}  // namespace game
