/*
 * Moves money between the gold and bankGold of the current save slot, which is fetched afresh on
 * each press. A button clamps the step to an allowed amount, takes it from one balance and adds it
 * to the other so that their sum stays the same, then plays its sound. Transferred receives the
 * old balances, refreshes the texts and starts a count on each label whose value changed.
 */
#include "field/npc/BankPanel.h"

#include <algorithm>
#include <limits>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"
#include "field/effects/EffectCues.h"
#include "field/npc/NpcTalk.h"
#include "field/travel/TravelCommon.h"

namespace game {

int64_t BankPanel::WithdrawAmount(int64_t bank, int64_t gold, int64_t step, int64_t maxMoney) {
    // With bank 500, step 1000, gold 9800 and maxMoney 10000, the remaining room of 200 wins. Gold
    // of 10500 would give -500, which becomes 0 so that a withdrawal cannot run backwards.
    return std::max<int64_t>(0, std::min({bank, step, maxMoney - gold}));
}

int64_t BankPanel::DepositAmount(int64_t gold, int64_t bank, int64_t step, int64_t maxBank) {
    return std::max<int64_t>(0, std::min({gold, step, maxBank - bank}));
}

void BankPanel::PanelInit() {
    Panel::PanelInit();
    if (BairituButton* b = bairituButton.Get()) b->BairituInit();
    UpdateText();
    Show();
}

bool BankPanel::isOpen() const { return gameObject()->activeSelf(); }

int64_t BankPanel::Step() const {
    const BairituButton* b = bairituButton.Get();
    return b ? b->bairitu : 1;
}

void BankPanel::UpdateText() {
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    bankGoldText.Set(FormatN0(slot->bankGold));
    goldText.Set(FormatN0(slot->gold));
    npc::HeaderUpdate();
}

void BankPanel::withdrawButton() {
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    const int64_t amount = WithdrawAmount(slot->bankGold, slot->gold, Step(), ResourcesMaster::GetMaxMoney());
    // Copied before the change because the slot holds only the new balances afterwards, and the
    // count needs its starting values.
    const int64_t bank = slot->bankGold, gold = slot->gold;
    slot->gold += amount;
    slot->bankGold -= amount;
    travel::SystemSe(WITHDRAW_SE);
    Transferred(bank, gold);
}

void BankPanel::depositButton() {
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    const int64_t amount = DepositAmount(slot->gold, slot->bankGold, Step(), ResourcesMaster::MAX_BANK_AMOUNT);
    const int64_t bank = slot->bankGold, gold = slot->gold;
    slot->gold -= amount;
    slot->bankGold += amount;
    travel::SystemSe(DEPOSIT_SE);
    Transferred(bank, gold);
}

void BankPanel::Transferred(int64_t bankBefore, int64_t goldBefore) {
    // The final texts are set first, so a label whose count is skipped already shows the right
    // value.
    UpdateText();
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    // The count runs in whole ints; a balance beyond them just shows its new value.
    auto count = [](engine::Text* label, int64_t before, int64_t after) {
        constexpr int64_t kMax = std::numeric_limits<int>::max();
        if (!label || before == after || before < 0 || after < 0 || before > kMax || after > kMax) return;
        EffectCueArgs a;
        a.text = label;
        a.before = before;
        a.after = after;
        EffectCues::Play(EffectCue::CountText, a);
    };
    count(bankGoldLabel.Get(), bankBefore, slot->bankGold);
    count(goldLabel.Get(), goldBefore, slot->gold);
}

void BankPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
}

}  // namespace game
