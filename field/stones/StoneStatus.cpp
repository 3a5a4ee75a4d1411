/*
 * Sets a stone's starting hit points from its row and size, and reports what is left as a rate.
 */
#include "field/stones/StoneStatus.h"

#include "field/stones/StoneHitRules.h"

#include "core/masterdata/StoneData.h"
#include "engine/runtime/Math.h"

namespace game {

StoneStatus::StoneStatus(const StoneData& data, int size) {
    int64_t n = size > 0 ? size : 1;
    // With _hp 50 and size 3 this gives 50 x 9 = 450. A size below 1 counts as 1, and the
    // saturating product stops at the limit instead of wrapping.
    int64_t value = data.Category == 10 ? data._hp : engine::math::SaturatingMul(data._hp, n * n);
    maxHp = value;
    hp = value;
}

float StoneStatus::GetHpRate() const {
    return StoneHitRules::HpRate(hp, maxHp);
}

}  // namespace game
