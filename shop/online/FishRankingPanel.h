/*
 * A thin subclass that hands its own kKind table to RankingPanel and adds no behaviour.
 */
#pragma once
// The fishing ranking.

#include "core/ui/Panel.h"
#include "shop/online/RankingPanel.h"

namespace game {

class RankingPanel;

class FishRankingPanel : public RankingPanel {
public:
    static const RankingKind kKind;
    FishRankingPanel() : RankingPanel(kKind) {}
};

}  // namespace game
