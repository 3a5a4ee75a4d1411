/*
 * A thin subclass that hands the race table kKind to RankingPanel and adds no behaviour.
 */
#pragma once
// The race ranking.

#include "core/ui/Panel.h"
#include "shop/online/RankingPanel.h"

namespace game {

class RankingPanel;

class RaceRankingPanel : public RankingPanel {
public:
    static const RankingKind kKind;
    RaceRankingPanel() : RankingPanel(kKind) {}
};

}  // namespace game
