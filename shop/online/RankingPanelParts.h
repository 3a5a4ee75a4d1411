/*
 * Holds the bounds-checked step from a kept list to a row component, used by the fillRow entries
 * of both kinds.
 */
#pragma once
// Helpers the RankingPanel classes share.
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

namespace game::rankingpanelparts {

// List is a pointer-like holder of a container. A missing list or a position past the end leaves
// the row untouched: with 5 entries, num 4 is the last one filled.
template <class Row, class List>
void Fill(engine::GameObject& obj, const List& list, size_t num) {
    if (!list || num >= list->size()) return;
    if (Row* row = obj.GetComponent<Row>()) row->ContentInit(num, (*list)[num]);
}

}  // namespace game::rankingpanelparts
