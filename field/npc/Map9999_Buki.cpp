/*
 * Holds the trade as one constant row, built on the first call and shared afterwards.
 */
#include "field/npc/Map9999_Buki.h"

namespace game {

const ExchangeRow& Map9999_Buki::Trade() {
    static const ExchangeRow row{"バンク武器交換質問", "バンク武器交換", "バンク武器交換キャンセル", "バンク武器交換不足",
                                 ExchangeRow::Cost::BankGold, 0, 10'000'000'000LL, 81};
    return row;
}

}  // namespace game
