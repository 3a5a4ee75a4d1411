#pragma once
// One row of the race ranking: place, name, time and race level; the player's own rows
// show the current name on red.
#include <cstdint>
#include <string>

#include "core/server/ServerRaceData.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class RaceRankingContent : public engine::Component {
public:
    TextSlot nameText;
    TextSlot timeText;
    TextSlot jyuniText;
    TextSlot rankText;
    engine::Ref<engine::Image> bg;

    void ContentInit(size_t num, const ServerRaceData& row);

    // "Lv." and the race level counted from 1 (computed in 64 bits).
    static std::string RankText(int64_t cronorank);
};

}  // namespace game
