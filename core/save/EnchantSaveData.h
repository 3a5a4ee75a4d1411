#pragma once

namespace game {

// Per enchant row.
class EnchantSaveData {
public:
    bool isFirstGot = false;
    bool isFab = true;  // kept: bulk synthesis and purification skip it
    int haveAmount = 0;

    // Capped at ResourcesMaster::ENCHANT_MAX_AMOUNT.
    void AddAmount(int amount);
    void DecAmount(int amount);
};

}  // namespace game
