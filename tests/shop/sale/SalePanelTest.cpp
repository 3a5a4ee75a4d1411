/*
 * Drives the material sale panel from stocked save slot to credited gold. A test sets prices, held
 * counts and gold, Open builds the list at a chosen multiplier, Pick presses a row's add button,
 * and OnLongPressComplete carries out the sale. Stock and release flags go in before Open, because
 * the rows are made from them there. Results are read back from the slot, the panel's texts, the
 * caution box and the count of system sounds.
 */
#include <gtest/gtest.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/BairituButton.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Image.h"
#include "shop/sale/SozaiSellContent.h"
#include "tests/shop/shops/ShopFixture.h"

namespace game::testing {
namespace {

class SaleTest : public ShopFixture {
protected:
    SozaiSellPanel& Sale() { return *hub->sozaiSellPanel; }
    // Opens the sale with the multiplier at step index (1, 10, 100, 1000).
    void Open(int stepIndex) {
        // The index must be in the slot before PanelInit: opened at index 1, the multiplier button
        // already stands at 10.
        Slot().sozaiSellBairituIndex = stepIndex;
        Sale().PanelInit();
    }
    // Finds a row by its saveNum, passing over empty entries; null when the material is not
    // listed.
    SozaiSellContent* RowOf(int sozai) {
        for (const auto& r : Sale().contentList) {
            if (r && r->saveNum == sozai) return r.Get();
        }
        return nullptr;
    }
    void Pick(int sozai, int presses = 1) {
        SozaiSellContent* r = RowOf(sozai);
        // A failed ASSERT leaves only this helper, not the calling test, which runs on without the
        // picks.
        ASSERT_NE(r, nullptr) << sozai;
        for (int i = 0; i < presses; ++i) r->PressAddButton();
    }
    void PriceAt(int sozai, int sellValue) { rm->sozaiTable->masters[static_cast<size_t>(sozai)].SellValue = sellValue; }
};

TEST_F(SaleTest, APickStopsAtTheHeldCount) {
    Give(4, 7);
    Open(1);
    ASSERT_EQ(Sale().bairituButton->bairitu, 10);
    // The first press at x10 already asks for more than the 7 held, and the second must not add to
    // it.
    Pick(4, 2);
    SozaiSellContent* r = RowOf(4);
    EXPECT_EQ(r->nowSelectAmount, 7);
    EXPECT_EQ(r->amountText.value, "7\n(7)");
    EXPECT_EQ(r->bg->color, Sale().selectColor);
    EXPECT_EQ(r->gameObject()->name(), "SozaiSellContent4");
}

TEST_F(SaleTest, TheListHoldsHeldReleasedMaterialsOnly) {
    Give(1, 3);
    Give(2, 3);
    Give(3, 0);
    // Material 2 is held but not released and material 3 has a count of 0, so only material 1 is
    // left.
    rm->sozaiTable->masters[2].Release = 0;
    Open(0);
    ASSERT_EQ(Sale().contentList.size(), 1u);
    EXPECT_NE(RowOf(1), nullptr);
    // A material sold down to 0 leaves the list.
    Pick(1, 3);
    Sale().OnLongPressComplete();
    EXPECT_EQ(Have(1), 0);
    EXPECT_TRUE(Sale().contentList.empty());
    EXPECT_EQ(Sale().totalValue, 0);
}

TEST_F(SaleTest, TotalsAreSixtyFourBit) {
    PriceAt(59, 5'000'000);
    Give(59, 999);
    Open(3);
    // One press at x1000 stops at the 999 held: 999 x 5,000,000 = 4,995,000,000, more than 32 bits
    // can hold, signed or unsigned.
    Pick(59);
    EXPECT_EQ(Sale().totalValue, 4'995'000'000);
    EXPECT_EQ(Sale().totalValueText.value, "4,995,000,000");
    Sale().OnLongPressComplete();
    EXPECT_EQ(Slot().gold, 4'995'000'000);
    EXPECT_EQ(Have(59), 0);
}

TEST_F(SaleTest, GoldOverTheLimitGoesToTheBankWhileTheBankHasRoom) {
    struct Case {
        const char* what;
        int64_t goldBelowLimit;  // the gold before: the limit minus this
        int64_t bank;
        int64_t goldAfterBelowLimit, bankAfter;
        bool sold, caution, bankFull;
    };
    const int64_t limit = ResourcesMaster::GetMaxMoney();
    const int64_t bankMax = ResourcesMaster::MAX_BANK_AMOUNT;
    // With room for 999 of the 1,000 G, 1 G is left over: it takes the bank from 5 to 6, or from
    // one below its maximum to the maximum. With the bank already full the whole sale is refused
    // and neither gold nor material moves.
    const Case cases[] = {
        {"lands on the limit", 1'000, 0, 0, 0, true, false, false},
        {"one over", 999, 5, 0, 6, true, true, false},
        {"the bank just takes the surplus", 999, bankMax - 1, 0, bankMax, true, true, false},
        {"the bank is full", 999, bankMax, 999, bankMax, false, false, true},
    };
    PriceAt(10, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Give sets the count and does not add to it, so each case starts from 10.
        Give(10, 10);
        Slot().gold = limit - c.goldBelowLimit;
        Slot().bankGold = c.bank;
        Open(1);
        Pick(10);  // 10 x 100 = 1,000 G
        ASSERT_EQ(Sale().totalValue, 1'000);
        const int refused = SystemSe(1);
        Sale().OnLongPressComplete();
        EXPECT_EQ(Slot().gold, limit - c.goldAfterBelowLimit);
        EXPECT_EQ(Slot().bankGold, c.bankAfter);
        EXPECT_EQ(Have(10), c.sold ? 0 : 10);
        EXPECT_EQ(CautionShows("売却溢れ"), c.caution);
        EXPECT_EQ(CautionShows("銀行満杯"), c.bankFull) << "a refused sale says why";
        EXPECT_EQ(SystemSe(1), refused + (c.sold ? 0 : 1));
        if (CautionOpen()) CloseCaution();
        Sale().SelfClose();
    }
}

TEST_F(SaleTest, GoldCreditedWhileThePanelIsOpenIsKept) {
    PriceAt(10, 100);
    Give(10, 5);
    Slot().gold = 1'000;
    Open(0);
    Pick(10, 5);
    EXPECT_EQ(Sale().afterAmountText.value, "1,500");
    Slot().gold += 500;  // a drop picked up meanwhile
    // The sale adds to the gold of this moment, 1,500 + 500 = 2,000; writing back the 1,500
    // previewed above would lose the drop.
    Sale().OnLongPressComplete();
    EXPECT_EQ(Slot().gold, 2'000);
    EXPECT_EQ(Sale().afterAmountText.value, "2,000");
}

TEST_F(SaleTest, NothingPickedOnlyRefusesAndTheClearButtonDropsThePicks) {
    Give(10, 5);
    Slot().gold = 70;
    Open(0);
    int refused = SystemSe(1);
    Sale().OnLongPressComplete();
    EXPECT_EQ(SystemSe(1), refused + 1);
    EXPECT_EQ(Slot().gold, 70);
    Pick(10, 2);
    Sale().Reset();
    EXPECT_EQ(RowOf(10)->nowSelectAmount, 0);
    EXPECT_EQ(Sale().totalValue, 0);
    EXPECT_EQ(Have(10), 5);
}

}  // namespace
}  // namespace game::testing
