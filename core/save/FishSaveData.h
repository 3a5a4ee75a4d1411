#pragma once

namespace game {

// Per fish row.
class FishSaveData {
public:
    static constexpr int FISH_MAX_AMOUNT = 99999999;

    bool isFirstGot = false;
    int haveAmount = 0;
    int maxSize = 0;  // hundredths of a centimetre

    // Counts one catch of this size; true when it is a new best.
    bool AddAmount(int size);
};

}  // namespace game
