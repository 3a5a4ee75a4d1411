#pragma once

namespace game {

// Per material row.
class SozaiSaveData {
public:
    bool isFirstGot = false;
    int totalGotAmount = 0;  // the amount of the latest addition
    int haveAmount = 0;
    int useAmount = 0;
    bool isShow = true;  // pick-up notices of this material are shown

    // Capped at ResourcesMaster::GetSozaiMaxAmount().
    void AddAmount(int amount);
    // Never below 0; the whole amount counts as used.
    void DecAmount(int amount);
};

}  // namespace game
