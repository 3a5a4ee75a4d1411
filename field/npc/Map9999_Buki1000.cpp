/*
 * Holds a trade at ten times the price in Map9999_Buki, sharing only its cancel text.
 */
#include "field/npc/Map9999_Buki1000.h"

namespace game {

const ExchangeRow& Map9999_Buki1000::Trade() {
    static const ExchangeRow row{"バンク武器交換質問2", "バンク武器交換2", "バンク武器交換キャンセル", "バンク武器交換不足2",
                                 ExchangeRow::Cost::BankGold, 0, 100'000'000'000LL, 82};
    return row;
}

}  // namespace game
