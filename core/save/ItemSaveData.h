#pragma once

namespace game {

// Per item row.
class ItemSaveData {
public:
    int getBoolInt = 0;  // 1 once ever obtained
    int haveAmount = 0;
    int useAmount = 0;

    bool CheckGetBool();
    // Capped at ResourcesMaster::USE_ITEM_MAX_AMOUNT.
    void AddAmount(int amount);
    // No floor: callers check first that enough are held.
    void DecAmount();
    void DecAmount(int amount);
};

}  // namespace game
