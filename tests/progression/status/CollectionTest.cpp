// The collection lists: the texts of capture chances, pet bonuses and counts; the boss
// list's rows and switch; the material list, its detail and the refusals of placing a
// block; the equipment list's rows.
#include <gtest/gtest.h>

#include "core/masterdata/StoneTable.h"
#include "core/ui/CommonCanvas.h"
#include "engine/ui/Toggle.h"
#include "progression/status/BossContent.h"
#include "progression/status/BossPanel.h"
#include "progression/status/CollectionBuilder.h"
#include "progression/status/CollectionRules.h"
#include "progression/status/CollectionSceneData.h"
#include "progression/status/SoubiPanel.h"
#include "progression/status/SozaiContent.h"
#include "progression/status/SozaiDiscPanel.h"
#include "progression/status/SozaiPanel.h"
#include "tests/progression/status/StatusFixture.h"

namespace game::testing {
namespace {

// The second argument is in ten-thousandths of a percent, so 500 reads 0.05%. The first scales it
// by 1 + n/1000, so 1000 doubles it. The plain chance stands on the first line and the effective
// one in brackets below. The 2.125 case pins the rounding, as round-half-to-even would give 2.12.
TEST(CollectionRules, CaptureChancesShowTwoDecimalsHalvesAwayFromZero) {
    struct Case {
        int fishing, pet;
        const char* text;
    };
    const Case cases[] = {
        {0, 500, "0.05%\n( 0.05% )"},
        {1000, 500, "0.05%\n( 0.10% )"},
        {0, 20000, "2.00%\n( 2.00% )"},           // the Slime King
        {0, 21250, "2.13%\n( 2.13% )"},           // 2.125 is exact in float: the half goes up
        {1000, 1000000, "100.00%\n( 100.00% )"},  // the effective chance is capped
    };
    for (const Case& c : cases) EXPECT_EQ(collection::CaptureRateText(c.fishing, c.pet), c.text) << c.fishing << " " << c.pet;
    EXPECT_FLOAT_EQ(collection::CaptureChance(1000, 500), 0.1f);
    // 500000 is 50%, and 99000 multiplies it by 1 + 99 = 100. The raw 5000% is held to 100.
    EXPECT_FLOAT_EQ(collection::CaptureChance(99000, 500000), 100.0f);
}

TEST(CollectionRules, PetBonusAndCountTexts) {
    const std::vector<std::string> names = {"体力", "採掘力", "攻撃力", "攻撃速度", "移動速度", "防御力", "幸運", "釣り"};
    // Kinds 0 to 7 are flat bonuses: the kind indexes the names directly and each captured pet
    // adds 3, so two pets of kind 0 give 6.
    EXPECT_EQ(collection::PetBonusText(0, 2, names), "体力 + 6");
    EXPECT_EQ(collection::PetBonusText(7, 1, names), "釣り + 3");
    // From 8 up the bonus is a percentage, one percent per pet, and the name index is the kind
    // less 8: kind 9 reads names[1], kind 15 reads names[7].
    EXPECT_EQ(collection::PetBonusText(9, 5, names), "採掘力 x 5 %");
    EXPECT_EQ(collection::PetBonusText(15, 100, names), "釣り x 100 %");
    // Kinds outside 0 to 15 must give an empty text and never index the eight names.
    EXPECT_EQ(collection::PetBonusText(16, 3, names), "");
    EXPECT_EQ(collection::PetBonusText(-1, 3, names), "");
    EXPECT_EQ(collection::BossAmountText(0), "+ 0");
    EXPECT_EQ(collection::BossAmountText(99), "+ 99");
    // MAX replaces the number from 100 on, so 99 is the last count shown. For materials the limit
    // is the second argument, and reaching it is enough.
    EXPECT_EQ(collection::BossAmountText(100), "+ MAX");
    EXPECT_EQ(collection::SozaiAmountText(999, 1000), "x 999");
    EXPECT_EQ(collection::SozaiAmountText(1000, 1000), "MAX");
}

// Adds the stone table and the collection lists to the status menu's hub. The base SetUp has to
// run first, because it provides the hub and the table holder filled here. The boss list is
// rebuilt from the rows just loaded, and one frame runs before a test touches the panels.
class Collection : public StatusFixture {
protected:
    static constexpr int kSlimeKing = 150;
    static constexpr int kMoleGeneral = 152;  // PetKouka 2
    static constexpr int kIceWolf = 159;      // PetKouka 9

    void SetUp() override {
        StatusFixture::SetUp();
        rm->stoneTable = std::make_unique<StoneTable>();
        rm->stoneTable->LoadPlainText(Table("stone"), "stone");
        rm->stoneTable->RebuildBossList();
        CollectionBuilder::Build(hub);
        game.RunFrames(1);
    }
    BossPanel& Bosses() { return *hub->bossPanel; }
    SozaiDiscPanel& Detail() { return *hub->sozaiDiscPanel; }
    // A reference into the save slot, so what a test writes here is what the panel reads at its
    // next PanelInit.
    static StoneSaveData& Boss(int n) { return Slot().GetStoneData(n); }
};

TEST_F(Collection, BossRowsShowMetBossesTheirPetsAndSwitch) {
    Boss(kSlimeKing).destroyAmount = 3;  // met, never captured
    Boss(kMoleGeneral).destroyAmount = 5;
    Boss(kMoleGeneral).getAmount = 2;
    Boss(kMoleGeneral).isKouka = true;
    Boss(kIceWolf).destroyAmount = 9;
    Boss(kIceWolf).getAmount = 150;
    // The status menu is opened before the boss list so that a pause is already held by the menu.
    // The check after SelfClose at the end relies on it.
    Menu().PanelInit();
    Bosses().PanelInit();
    game.RunFrames(1);
    ASSERT_TRUE(Bosses().gameObject()->activeSelf());

    BossContent* slime = Bosses().RowOf(kSlimeKing);
    ASSERT_NE(slime, nullptr);
    EXPECT_TRUE(slime->gameObject()->activeSelf());
    // The escaped question mark only keeps the compiler from reading a trigraph where those still
    // exist. The text is four dashes, three question marks and four dashes, standing in for the
    // bonus until the first capture.
    EXPECT_EQ(slime->discText.value, "----??\?----");
    EXPECT_EQ(slime->amountText.value, "+ 0");
    EXPECT_FALSE(slime->toggle->gameObject()->activeSelf());
    EXPECT_EQ(slime->rateText.value, "2.00%\n( 2.00% )");
    EXPECT_EQ(slime->nameText.value, "Slime King");

    BossContent* mole = Bosses().RowOf(kMoleGeneral);
    // Kind 2 with two captures: names[2] and 2 x 3 = 6. The switch appears because a pet is held,
    // and starts on because isKouka was saved as true.
    EXPECT_EQ(mole->discText.value, "Attack + 6");
    EXPECT_TRUE(mole->toggle->gameObject()->activeSelf());
    EXPECT_TRUE(mole->toggle->isOn());
    BossContent* wolf = Bosses().RowOf(kIceWolf);
    // Kind 9 with 150 captures: names[1] at 150%. Only the count's text stops at MAX, while the
    // bonus goes on growing past 100.
    EXPECT_EQ(wolf->discText.value, "Mining x 150 %");
    EXPECT_EQ(wolf->amountText.value, "+ MAX");
    // A boss never met has a hidden row.
    ASSERT_NE(Bosses().RowOf(151), nullptr);
    EXPECT_FALSE(Bosses().RowOf(151)->gameObject()->activeSelf());

    // The switch writes the slot and recomputes the hero's status.
    const int before = recomputes;
    mole->toggle->SetIsOn(false);
    EXPECT_FALSE(Boss(kMoleGeneral).isKouka);
    EXPECT_GT(recomputes, before);

    // A sub-panel: closing it leaves the status menu's pause.
    Bosses().SelfClose();
    EXPECT_FALSE(Bosses().gameObject()->activeSelf());
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
}

TEST_F(Collection, MaterialListShowsHeldMaterialsAndTheDetailSwitchesTheNotice) {
    Give(5, 999);
    Give(6, ResourcesMaster::GetSozaiMaxAmount());
    hub->sozaiPanel->PanelInit();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    game.RunFrames(1);
    SozaiContent* five = nullptr;
    int shown = 0;
    // The list also holds rows that are switched off, so only active ones count. Exactly two must
    // remain, one for each material given.
    for (auto& r : hub->sozaiPanel->contentList) {
        if (!r || !r->gameObject()->activeSelf()) continue;
        ++shown;
        if (r->saveNumber == 5) five = r.Get();
        if (r->saveNumber == 6) {
            EXPECT_EQ(r->amountText.value, "MAX");
        }
    }
    EXPECT_EQ(shown, 2);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->amountText.value, "x 999");

    five->OpenItemDiscButton();
    ASSERT_TRUE(Detail().gameObject()->activeSelf());
    // The detail writes the amount without the space that the list's row has.
    EXPECT_EQ(Detail().sozaiAmount.value, "x999");
    EXPECT_TRUE(Detail().sozaiToggle->isOn());
    Detail().sozaiToggle->SetIsOn(false);
    EXPECT_FALSE(Slot().GetSozaiData(5).isShow);

    // Top-level: the list's close lifts the pause (the detail's close does not).
    Detail().SelfClose();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    hub->sozaiPanel->SelfClose();
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
}

// Without a field in play, placing is refused in order: not a block, none held, nowhere.
TEST_F(Collection, PlacingABlockIsRefusedInOrder) {
    struct Case {
        int sozai, held, map;
        const char* caution;
    };
    // Each case passes the checks before its own. Material 100 is held, so only its kind can
    // refuse it. Material 5 with none held reports the shortage although the cell would refuse it
    // too.
    const Case cases[] = {
        {100, 5, 0, "置けない素材"},
        {5, 0, 0, "素材不足"},
        {5, 3, 9999, "素材設置不可"},
        {5, 3, 0, "素材設置不可"},  // no field here: the cell cannot take it
    };
    for (const Case& c : cases) {
        Give(c.sozai, c.held);
        Slot().currentMapNumber = c.map;
        Detail().PanelInit(c.sozai);
        Detail().SozaiPut();
        EXPECT_TRUE(CautionShows(c.caution)) << c.sozai << " " << c.map;
        EXPECT_EQ(Have(c.sozai), c.held) << "nothing taken";
        // The caution is hidden by hand between cases. The last two expect the same text, so one
        // left showing would let the next case pass without any refusal of its own.
        hub->cautionPanel->gameObject()->SetActive(false);
        Detail().SelfClose();
    }
}

TEST_F(Collection, EquipmentListShowsTheWorkshopMaterialsHeld) {
    const auto& rows = CollectionSceneData::Get().soubiRows;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 53);
    Give(53, 12);
    Give(90, 7);
    Menu().PanelInit();
    hub->soubiPanel->PanelInit();
    int shown = 0;
    for (auto& r : hub->soubiPanel->contentList) {
        if (r->gameObject()->activeSelf()) {
            ++shown;
            // Naming the two materials as well as counting them catches a list that shows the
            // right number of wrong rows.
            EXPECT_TRUE(r->saveNumber == 53 || r->saveNumber == 90) << r->saveNumber;
        }
    }
    EXPECT_EQ(shown, 2);
    hub->soubiPanel->SelfClose();
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen()) << "the status menu still pauses";
}

}  // namespace
}  // namespace game::testing
