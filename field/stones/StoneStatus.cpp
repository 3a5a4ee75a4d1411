#include "field/stones/StoneStatus.h"

#include "core/masterdata/StoneData.h"
#include "engine/runtime/Math.h"

namespace game {

StoneStatus::StoneStatus(const StoneData& data, int size) {
    int64_t n = size > 0 ? size : 1;
    int64_t value = data.Category == 10 ? data._hp : engine::math::SaturatingMul(data._hp, n * n);
    maxHp = value;
    hp = value;
}

float StoneStatus::GetHpRate() const {
    // A row without hit points reads as full (its bar stays hidden).
    if (maxHp <= 0) return 1.0f;
    return static_cast<float>(hp) / static_cast<float>(maxHp);
}

}  // namespace game
