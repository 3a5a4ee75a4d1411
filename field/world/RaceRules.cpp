#include "field/world/RaceRules.h"

#include <cstdint>

namespace game {

RaceFinish RaceRules::Finish(TimeAtkSaveData& rec, int& raceStageLevel, int courseLevel, float speedClearTime, float t) {
    RaceFinish f;
    const bool first = rec.playCount == 0;
    f.hadPrevious = !first;
    f.previousBest = rec.bestTime;
    if (first) {
        // A first run under the fast-clear time still leaves the fast-clear reward open.
        f.reward = RaceFinish::Reward::FirstClear;
    } else if (!rec.isFastClear && t < speedClearTime) {
        rec.isFastClear = true;
        f.reward = RaceFinish::Reward::FastClear;
    }
    if (first || t < rec.bestTime) {
        rec.bestTime = t;
        f.newBest = true;
        // Each course has its own ranking: every new best is sent, whatever course was
        // finished before (a first run of the last course must not shut the player out of
        // the rankings of the earlier ones). The race level keeps the highest course.
        f.upload = true;
        if (courseLevel > raceStageLevel) raceStageLevel = courseLevel;
    }
    if (rec.playCount < INT32_MAX) rec.playCount += 1;
    return f;
}

}  // namespace game
