#pragma once
#include <string>

namespace game {

// Per accessory row.
class AccessorySaveData {
public:
    bool isFab = false;
    int plusAmount = 0;  // level, 0 = not owned

    void AddPlusAmount(int maxLevel, int amount);
    bool IsMaxAmount(int maxLevel) const;
    std::string GetPlustAmountText(int maxLevel) const;
    std::string GetPlustAmountTextWith(int maxLevel) const;
};

}  // namespace game
