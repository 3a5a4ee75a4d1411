#pragma once

namespace game {

// Per race course stage.
class TimeAtkSaveData {
public:
    int playCount = 0;
    float bestTime = 0.0f;  // seconds
    bool isFastClear = false;
};

}  // namespace game
