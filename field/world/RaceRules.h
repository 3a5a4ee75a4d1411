#pragma once
// What a finished course run changes in the slot: the reward (first clear once, then a
// fast clear once), the best time, the player's race level and the play count.
#include "core/save/TimeAtkSaveData.h"

namespace game {

struct RaceFinish {
    enum class Reward {
        None,
        FirstClear,
        FastClear
    };
    Reward reward = Reward::None;
    // The best time before this run (shown), and whether there was one.
    float previousBest = 0.0f;
    bool hadPrevious = false;
    bool newBest = false;
    // A new best is uploaded to its course's ranking.
    bool upload = false;
};

struct RaceRules {
    // rec: the course's record; raceStageLevel: the slot's race level; courseLevel: the
    // course's number; t: the run's time in seconds.
    static RaceFinish Finish(TimeAtkSaveData& rec, int& raceStageLevel, int courseLevel, float speedClearTime, float t);
};

}  // namespace game
