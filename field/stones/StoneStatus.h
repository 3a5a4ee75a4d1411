#pragma once
#include <cstdint>

namespace game {

class StoneData;

// Hit points of a stone, kept in its origin cell (so a stone keeps its damage while its
// object is cleared and shown again). Not stored: a restored field is at full strength.
class StoneStatus {
public:
    int64_t maxHp = 0;
    int64_t hp = 0;

    StoneStatus() = default;
    // Full: the row's _hp x n x n, except a boss (Category 10), whose hit points do not
    // grow with its size.
    StoneStatus(const StoneData& data, int size);

    float GetHpRate() const;
};

}  // namespace game
