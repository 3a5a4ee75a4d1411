/*
 * Sells enchant draws for star coins, dark stars and two kinds of boxes, and credits the results
 * to the save slot. A press goes through Start, which refuses while boxes are up or many draws
 * run; the caller then takes the payment and starts a coroutine. For ten draws TenDraw rolls and
 * saves first and Direction merely plays the reveal, while for a hundred or a thousand the rolling
 * itself happens inside DirectionMany. The presses and the coroutines share isManyRunning, isSkip
 * and the visibility of tamatebakoParentObject.
 */
#include "progression/enchant/CreateEnchantPanel.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ItemData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/CreateEnchantPanelParts.h"
#include "progression/enchant/TamatebakoContent.h"

namespace game {

using namespace game::createenchantpanelparts;

using namespace workshop;
using enchant::Pool;

bool CreateEnchantPanel::isOpen() const { return gameObject()->activeSelf(); }

bool CreateEnchantPanel::isRevealing() const { return IsShown(tamatebakoParentObject.Get()); }

void CreateEnchantPanel::PanelInit() {
    AddCloseAction(SelfCloseAction());
    Se(0);
    SetShown(tamatebakoParentObject, false);
    SetShown(gachaEffectCloseButton, false);
    PanelUpdate();
    SaveSlot* s = Slot();
    // Without a save slot the cover stays up, as it does below rank 10; rank 10 itself lifts it.
    SetShown(rank10Object, !s || s->storyRank < 10);
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    std::string odds = "★6= ";
    if (rm && rm->enchantTable) odds += rm->enchantTable->GetEnchantAmountString(2, 5);
    kakurituText.Set(odds);
    Show();
}

void CreateEnchantPanel::SelfClose() {
    // The hundred and thousand draws are paid for: they run to the end first.
    if (isManyRunning) return;
    // Ends a running reveal before hiding. TenDraw has credited and saved its results by then, so
    // cutting the animation short costs the player nothing.
    GachaEffectClose();
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

void CreateEnchantPanel::PanelUpdate() {
    SaveSlot* s = Slot();
    auto amount = enchant::HeldText;
    starCoinAmountText.Set(amount(Held(enchant::STAR_COIN)));
    tamatebakoAmountText.Set(amount(s ? s->GetItemData(enchant::TREASURE_BOX).haveAmount : 0));
    goldTamatebakoAmountText.Set(amount(s ? s->GetItemData(enchant::GOLDEN_BOX).haveAmount : 0));
    darkStarAmountText.Set(amount(Held(enchant::DARK_STAR)));
}

// Returns true when the held amount covers cost; the caller then takes the payment itself. The
// pools passed in are those the draw may land in, so an empty one is found before anything is
// paid. A balance equal to cost is enough: 50 held against 50 passes, 49 shows the refusal.
bool CreateEnchantPanel::Start(int count, Pay pay, int cost, const char* refusal, const std::vector<enchant::Pool>& pools, int* counter) {
    SaveSlot* s = Slot();
    if (!s) return false;
    // One draw at a time: a press while boxes are up or many draws run does nothing.
    if (isManyRunning || isRevealing()) return false;
    for (Pool p : pools) {
        if (enchant::PoolRows(p).empty()) {
            spdlog::error("enchant draw refused: the enchant table has no released row for pool {}", static_cast<int>(p));
            return false;
        }
    }
    *counter += count;
    // Boxes are stored as items and stars as materials, so the number in what is meaningful only
    // together with this flag.
    const bool item = pay == Pay::TreasureBox || pay == Pay::GoldenBox;
    const int what = pay == Pay::StarCoin      ? enchant::STAR_COIN
                     : pay == Pay::DarkStar    ? enchant::DARK_STAR
                     : pay == Pay::TreasureBox ? enchant::TREASURE_BOX
                                               : enchant::GOLDEN_BOX;
    const int held = item ? s->GetItemData(what).haveAmount : Held(what);
    if (held < cost) {
        Caution(refusal);
        return false;
    }
    return true;
}

void CreateEnchantPanel::TenDraw(Pay pay, int cost, float threshold, int* counter) {
    const bool dark = pay == Pay::DarkStar;
    std::vector<enchant::Pool> pools;
    if (dark) {
        pools = {Pool::C};
    } else {
        // The threshold decides which pools Start must find filled: 0 asks for A alone, 30 for
        // both, 101 for B alone.
        if (threshold > 0.0f) pools.push_back(Pool::B);
        if (threshold <= 100.0f) pools.push_back(Pool::A);
    }
    const char* refusal = pay == Pay::GoldenBox ? "金の玉手箱不足" : "素材不足";
    if (!Start(10, pay, cost, refusal, pools, counter)) return;
    ResetBoxes();
    SetShown(tamatebakoParentObject, true);
    Se(7);
    // Start returns true only with a slot present, so s is used below without a check.
    SaveSlot* s = Slot();
    if (pay == Pay::TreasureBox || pay == Pay::GoldenBox) {
        s->GetItemData(pay == Pay::TreasureBox ? enchant::TREASURE_BOX : enchant::GOLDEN_BOX).DecAmount(cost);
    } else {
        s->GetSozaiData(dark ? enchant::DARK_STAR : enchant::STAR_COIN).DecAmount(cost);
    }
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) {
        const int row = enchant::Draw(dark ? Pool::C : enchant::PickAorB(threshold));
        // A negative row is not credited but still goes into drawn, which keeps drawn[i] matched
        // to box i in Direction.
        if (row >= 0) s->GetEnchantData(row).AddAmount(1);
        drawn.push_back(row);
    }
    PanelUpdate();
    // Payment and results are written before the reveal starts, so leaving midway neither refunds
    // nor loses a draw.
    SaveNow();
    StartRoutine(Direction(engine::Ref<CreateEnchantPanel>(this), std::move(drawn)));
}

// The same box objects serve one reveal after another, so they are initialised again before the
// parent is shown.
void CreateEnchantPanel::ResetBoxes() {
    for (auto& b : tamatebakoContents) {
        if (TamatebakoContent* c = b.Get()) c->ContentInit();
    }
}

void CreateEnchantPanel::PressNormalGachaButton() {
    if (SaveSlot* s = Slot()) TenDraw(Pay::StarCoin, starMetalValue, enchant::STAR_COIN_THRESHOLD, &s->gachaCount);
}

void CreateEnchantPanel::PressTamatebakoGachaButton() {
    if (SaveSlot* s = Slot()) TenDraw(Pay::TreasureBox, tamatebakoValue, enchant::TREASURE_THRESHOLD, &s->gachaCount);
}

void CreateEnchantPanel::PressGoldGachaButton() {
    // The price is a fixed 10 golden boxes; tamatebakoValue applies to the ordinary boxes alone.
    if (SaveSlot* s = Slot()) TenDraw(Pay::GoldenBox, 10, enchant::GOLDEN_THRESHOLD, &s->goldenGachaCount);
}

void CreateEnchantPanel::PressDarkGachaButton() {
    // Uses the same price number as the star coin draw, paid in dark stars. TenDraw takes pool C
    // for this payment and does not roll against the threshold.
    if (SaveSlot* s = Slot()) TenDraw(Pay::DarkStar, starMetalValue, 0.0f, &s->darkGachaCount);
}

void CreateEnchantPanel::Press100Button() { ManyDraw(100); }

void CreateEnchantPanel::Press1000Button() { ManyDraw(1000); }

void CreateEnchantPanel::ManyDraw(int count) {
    SaveSlot* s = Slot();
    // Priced per ten draws: with starMetalValue at 50, a hundred cost 100 / 10 * 50 = 500 and a
    // thousand 5000.
    const int cost = count / 10 * starMetalValue;
    if (!s || !Start(count, Pay::StarCoin, cost, "素材不足", {Pool::A, Pool::B}, &s->gachaCount)) return;
    Se(7);
    s->GetSozaiData(enchant::STAR_COIN).DecAmount(cost);
    StartRoutine(DirectionMany(engine::Ref<CreateEnchantPanel>(this), count));
}

// Static, with a Ref that is looked up again after a wait, because the panel may be destroyed
// while the coroutine sleeps.
engine::Routine CreateEnchantPanel::Direction(engine::Ref<CreateEnchantPanel> self, std::vector<int> drawn) {
    co_await engine::WaitSeconds(0.5f);
    for (size_t i = 0; i < drawn.size(); ++i) {
        CreateEnchantPanel* p = self.Get();
        if (!p) co_return;
        // Read again for each box, so a skip pressed midway drops the remaining waits and the rest
        // open together. Unskipped at 0.2 seconds a box, ten boxes take 0.5 + 2.0 + 0.4 = 2.9
        // seconds until the close button appears.
        if (!p->isSkip) {
            co_await engine::WaitSeconds(p->tamatebakoOpenSpd);
            if (!(p = self.Get())) co_return;
        }
        if (i < p->tamatebakoContents.size()) {
            if (TamatebakoContent* box = p->tamatebakoContents[i].Get()) box->OpenEffect(drawn[i], p->isSkip);
        }
    }
    co_await engine::WaitSeconds(0.4f);
    if (CreateEnchantPanel* p = self.Get()) SetShown(p->gachaEffectCloseButton, true);
}

engine::Routine CreateEnchantPanel::DirectionMany(engine::Ref<CreateEnchantPanel> self, int loopCount) {
    CreateEnchantPanel* p = self.Get();
    if (!p) co_return;
    // From here until the last line SelfClose does nothing and Start refuses further presses.
    p->isManyRunning = true;
    CommonCanvas* hub = Hub();
    if (LoadingPanel* l = hub ? hub->loadingPanel.Get() : nullptr) l->PanelInit();
    int count = 0;
    for (int i = 0; i < loopCount; ++i) {
        // Gives a frame back at i = 99, 199 and so on, so a thousand draws are spread over several
        // frames instead of blocking one.
        if (i % 100 == 99) co_await engine::NextFrame();
        SaveSlot* s = Slot();
        if (!s) break;
        const Pool pool = enchant::PickAorB(enchant::STAR_COIN_THRESHOLD);
        // The number reported at the end is how often pool B was picked, not how many draws were
        // made.
        if (pool == Pool::B) ++count;
        const int row = enchant::Draw(pool);
        if (row >= 0) s->GetEnchantData(row).AddAmount(1);
    }
    if ((p = self.Get())) p->PanelUpdate();
    SaveNow();
    co_await engine::WaitSeconds(0.5f);
    // Looked up again because the hub may have changed during the wait.
    hub = Hub();
    if (LoadingPanel* l = hub ? hub->loadingPanel.Get() : nullptr) l->SelfClose();
    if (TextWindowPanel* w = hub ? hub->textWindowPanel.Get() : nullptr) {
        w->ShowMsgText(CautionText("100連ガチャ結果") + std::to_string(count));
    }
    if ((p = self.Get())) p->isManyRunning = false;
}

void CreateEnchantPanel::GachaEffectClose() {
    // The hundred and thousand draws are not a reveal; they are never cut short.
    if (!isManyRunning) StopAllRoutines();
    // Left set, this would make the next ten boxes open without their waits.
    isSkip = false;
    tamatebakoOpenSpd = OPEN_SPEED;
    SetShown(tamatebakoParentObject, false);
    SetShown(gachaEffectCloseButton, false);
}

}  // namespace game
