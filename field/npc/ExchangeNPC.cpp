/*
 * Runs a trade as a chain of static steps, each handing the row on to the next. Talk checks the
 * cost and shows the question, OpenYesNo asks for the answer, Callback starts the timed progress,
 * CreateCompleteText shows the completion text, and CreateDrill pays and gives the drill. No slot
 * pointer is carried between steps: Talk and CreateDrill each fetch the current one.
 */
#include "field/npc/ExchangeNPC.h"

#include <spdlog/spdlog.h>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "field/npc/NpcTalk.h"
#include "field/travel/TravelCommon.h"

namespace game {

namespace {
constexpr int EXCHANGE_SE = 15;
constexpr float EXCHANGE_SECONDS = 0.5f;
}  // namespace

bool ExchangeRow::CanPay(const SaveSlot& slot) const {
    if (cost == Cost::BankGold) return slot.bankGold >= price;
    const auto& list = slot.sozaiSaveList;
    // A material number outside the save list counts as not payable, which also stops Pay before
    // it looks that number up.
    if (sozaiNum < 0 || static_cast<size_t>(sozaiNum) >= list.size()) return false;
    return list[static_cast<size_t>(sozaiNum)].haveAmount >= price;
}

bool ExchangeRow::Pay(SaveSlot& slot) const {
    if (!CanPay(slot)) return false;
    if (cost == Cost::BankGold) {
        slot.bankGold -= price;
    } else {
        slot.GetSozaiData(sozaiNum).DecAmount(static_cast<int>(price));
    }
    return true;
}

void ExchangeNPC::Talk(const ExchangeRow& row) {
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    if (!row.CanPay(*slot)) {
        npc::ShowText(npc::NpcText(row.shortage));
        return;
    }
    // The row is captured by copy because the callback can run after this call has returned, when
    // the reference may no longer be valid.
    npc::ShowTextThen(npc::NpcText(row.question), [row] { OpenYesNo(row); });
}

void ExchangeNPC::OpenYesNo(const ExchangeRow& row) {
    npc::AskYesNo(npc::NpcText(row.question), [row](int num) { Callback(row, num); });
}

void ExchangeNPC::Callback(const ExchangeRow& row, int num) {
    // Any answer but 1 is a refusal, and nothing has been taken at this point.
    if (num != 1) {
        npc::ShowText(npc::NpcText(row.cancel));
        return;
    }
    travel::LongSe(EXCHANGE_SE);
    npc::Progress([row] { CreateCompleteText(row); }, EXCHANGE_SECONDS);
}

void ExchangeNPC::CreateCompleteText(const ExchangeRow& row) {
    npc::ShowTextThen(npc::NpcText(row.complete), [row] { CreateDrill(row); });
}

void ExchangeNPC::CreateDrill(const ExchangeRow& row) {
    SaveSlot* slot = npc::Slot();
    if (!slot) return;
    if (!row.Pay(*slot)) {
        // A second talk, or a bank transfer, spent what the question had seen.
        npc::ShowText(npc::NpcText(row.shortage));
        return;
    }
    GiveDrill(row.drillNum);
}

engine::Seam<int(int)> ExchangeNPC::createDrillByOtherScene{"ExchangeNPC.createDrillByOtherScene"};

int ExchangeNPC::GiveDrill(int drillNum) {
    const int id = createDrillByOtherScene ? createDrillByOtherScene(drillNum) : -1;
    if (id == -1) spdlog::error("trade: no drill workshop to make drill {}", drillNum);
    return id;
}

}  // namespace game
