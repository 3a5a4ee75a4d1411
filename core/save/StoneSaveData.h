#pragma once
#include <cstdint>

namespace game {

// Per stone row: how many were destroyed and, for bosses, how many pets were captured.
class StoneSaveData {
public:
    int64_t destroyAmount = 0;
    int getAmount = 0;
    bool isKouka = false;
};

}  // namespace game
