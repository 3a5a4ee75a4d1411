#pragma once

namespace game {

// Per rare-item row.
class RareItemSaveData {
public:
    int getBoolInt = 0;
    int haveAmount = 0;

    bool CheckGetBool();
    // Capped at the Max column of rare-item row rareItemNum.
    void AddAmount(int rareItemNum, int amount);
};

}  // namespace game
