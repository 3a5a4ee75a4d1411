/*
 * Supplies one fixed trade row and a standing place to the trade steps of ExchangeNPC.
 */
#include "field/npc/Map201NPC.h"

namespace game {

const ExchangeRow& Map201NPC::Trade() {
    // The values follow ExchangeRow's field order; swapping its number fields would silently mix
    // up material, price and drill.
    static const ExchangeRow row{"ギガント核交換質問", "ギガント核交換", "ギガント核キャンセル", "ギガント核不足",
                                 ExchangeRow::Cost::Sozai, 91, 3, 80};
    return row;
}

std::optional<engine::Vector2> Map201NPC::PlacePosition(int halfW, int rows) {
    return engine::Vector2{static_cast<float>(halfW) + 3.5f, static_cast<float>(rows) + 0.4f};
}

}  // namespace game
