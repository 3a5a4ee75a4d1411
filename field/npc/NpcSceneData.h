#pragma once
// The NPCs' scene data (data/scenes/npc.json): per template the sheet and the facing at
// rest, a talker's place and pages, and the bank's multiplier steps.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace game {

struct NpcSceneData {
    struct Look {
        std::string npcImageName;
        int defaultStateNumber = 0;
        std::optional<engine::Vector2> setPos;  // talkers only
        std::vector<std::string> talkList;
        std::vector<std::string> talkList_en;
    };
    std::map<std::string, Look> looks;
    std::vector<int64_t> bankSteps{1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};

    // The look of a template (a default look when the data has none).
    Look LookOf(const std::string& templateName) const;

    static NpcSceneData FromJsonText(const std::string& text, const std::string& source);
    static const NpcSceneData& Get();
};

}  // namespace game
