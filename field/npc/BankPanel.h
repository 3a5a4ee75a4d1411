#pragma once
// The vault's bank: moves gold between the purse and the bank by the chosen step.
// Neither balance leaves its range: a withdrawal never lifts gold above the money limit,
// a deposit never lifts bank gold above MAX_BANK_AMOUNT, and no amount is below 0 (a
// loaded document over a limit moves nothing). Transfers reach the disk with the next save.
#include <cstdint>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

namespace game {

class BairituButton;

class BankPanel : public Panel {
public:
    static constexpr int WITHDRAW_SE = 7;
    static constexpr int DEPOSIT_SE = 6;

    TextSlot bankGoldText;
    TextSlot goldText;
    // The widgets of the two balances: they count to the new amount after a transfer.
    engine::Ref<engine::Text> bankGoldLabel;
    engine::Ref<engine::Text> goldLabel;
    engine::Ref<BairituButton> bairituButton;

    using Panel::PanelInit;
    void PanelInit() override;
    void UpdateText();
    void withdrawButton();
    void depositButton();
    void SelfClose() override;
    bool isOpen() const;

    // min(bank, step, maxMoney - gold), never below 0.
    static int64_t WithdrawAmount(int64_t bank, int64_t gold, int64_t step, int64_t maxMoney);
    // min(gold, step, maxBank - bank), never below 0.
    static int64_t DepositAmount(int64_t gold, int64_t bank, int64_t step, int64_t maxBank);

private:
    int64_t Step() const;
    // Shows the new balances, counting from the old ones.
    void Transferred(int64_t bankBefore, int64_t goldBefore);
};

}  // namespace game
