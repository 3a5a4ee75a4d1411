// Awakening (amount, preview, durability, the back key) and base-value retuning (plans,
// caps, holds).
#include "core/masterdata/DrillData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {
namespace {

// Drives two drill panels through the workshop fixture in the order a player would: stock the
// material, open the drill list, open the panel from it, plan points, confirm. Awakening is
// confirmed by a long press whose effect lands after AWAKEN_WAIT, so its tests run the clock past
// the wait before they read the drill. Retuning writes as soon as the decision is pressed. Both
// hold the plan in the panel until then and compare it with the held material once more when they
// spend.
class Awaken : public WorkshopFixture {
protected:
    DrillAwakenPanel& Panel() { return *hub->drillAwakenPanel; }
};

// The planned amount is the smallest of current + step, the held material and the room left below
// plus 100. At plus 95 a step of 10 is cut to 5 and a second press stays at 5; with 3 held it
// stops at 3; at plus 100 there is no room, so it is 0.
TEST_F(Awaken, AmountRules) {
    struct Case {
        int current;
        int64_t step;
        int held, plus, want;
    };
    const Case cases[] = {{0, 10, 50, 95, 5}, {5, 10, 50, 95, 5}, {0, 10, 3, 0, 3}, {0, 10, 50, 100, 0}, {0, 1, 50, 99, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(DrillAwakenPanel::AddAmount(c.current, c.step, c.held, c.plus), c.want)
            << c.current << " + " << c.step << " held " << c.held << " plus " << c.plus;
    }
    // Taking points back stops at zero: 5 - 10 gives 0, not -5.
    EXPECT_EQ(DrillAwakenPanel::BackAmount(5, 10), 0);
    EXPECT_EQ(DrillAwakenPanel::BackAmount(25, 10), 15);
}

// From plus 0 the first point counts as 100 gains and the later ones as one gain: 10 + 2 x (100 +
// 1 + 1) = 214. From plus 3 that bonus is used up, so three points add 2 x 3 and give 220.
TEST_F(Awaken, TheFirstPointIsWorthAHundredGains) {
    std::array<int, 8> base{10, 0, 0, 0, 0, 0, 0, 0}, gains{2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(DrillAwakenPanel::AfterStatus(base, gains, 0, 3)[0], 214);
    base[0] = 214;
    EXPECT_EQ(DrillAwakenPanel::AfterStatus(base, gains, 3, 3)[0], 220);
}

TEST_F(Awaken, ACopperDrillAwakenedByThreePoints) {
    const int id = AddDrill(4);
    DrillSaveData& d = Drill(id);
    // Worn down first, so the full durability checked below can come only from the refill.
    d.nowDurability = 10.0f;
    const int mining = d.drillKisoStatusList[1];
    const int luck = d.drillKisoStatusList[6];
    Give(69, 10);
    OpenList();
    EXPECT_TRUE(List().awakenButton->activeSelf());
    List().OpenAwakenPanel();
    ASSERT_TRUE(Panel().isOpen());
    EXPECT_EQ(Panel().statusTextList[0].value, "---");
    Panel().bairituButton->bairitu = 1;
    for (int i = 0; i < 3; ++i) Panel().PressAddButton();
    EXPECT_EQ(Panel().currentAmount, 3);
    EXPECT_EQ(Panel().sozaiAmountText.value, "(7)");
    // Status 0 starts at 0 with a gain of 1, so three points preview 100 + 1 + 1.
    EXPECT_EQ(Panel().statusTextList[0].value, "102");
    const int before = saves;
    // The hold only starts the wait; the result is read after Run has gone just past it.
    Panel().OnLongPressComplete();
    Run(DrillAwakenPanel::AWAKEN_WAIT + 0.05);
    DrillSaveData& a = Drill(id);
    EXPECT_EQ(a.drillKisoStatusList[0], 102);
    EXPECT_EQ(a.drillKisoStatusList[1], mining + 102);
    EXPECT_EQ(a.drillKisoStatusList[6], luck + 102);
    EXPECT_EQ(a.plusAmount, 3);
    EXPECT_EQ(a.maxDurability, 27000);  // the row's awakened durability (AD)
    EXPECT_EQ(a.nowDurability, 27000.0f);
    EXPECT_EQ(Have(69), 7);
    EXPECT_EQ(Slot().awakenDrillAmount, 3);
    EXPECT_GT(saves, before);
    EXPECT_FALSE(Panel().isOpen());
    EXPECT_EQ(List().CellOf(id)->plusAmountText.value, "+3");

    // Again: +1 a point, and no refill.
    a.nowDurability = 100.0f;
    // Already at plus 3, so the large first point does not come back: 102 + 3 = 105.
    List().OpenAwakenPanel();
    for (int i = 0; i < 3; ++i) Panel().PressAddButton();
    Panel().OnLongPressComplete();
    Run(DrillAwakenPanel::AWAKEN_WAIT + 0.05);
    EXPECT_EQ(Drill(id).drillKisoStatusList[0], 105);
    EXPECT_EQ(Drill(id).nowDurability, 100.0f);
    EXPECT_EQ(Drill(id).plusAmount, 6);
}

TEST_F(Awaken, SpendingChecksTheHeldMaterialAgain) {
    const int id = AddDrill(4);
    Give(69, 3);
    OpenList();
    List().OpenAwakenPanel();
    Panel().bairituButton->bairitu = 10;
    Panel().PressAddButton();
    EXPECT_EQ(Panel().currentAmount, 3);
    Panel().OnLongPressComplete();
    // The stock drops between the hold and the end of the wait. With 3 planned and 1 held the
    // whole awakening is refused; no single point goes through.
    Slot().GetSozaiData(69).haveAmount = 1;
    Run(DrillAwakenPanel::AWAKEN_WAIT + 0.05);
    EXPECT_EQ(Drill(id).plusAmount, 0);
    EXPECT_EQ(Have(69), 1);
    EXPECT_TRUE(CautionShows("素材不足"));
}

TEST_F(Awaken, ZeroPointsOrNoAwakeningAsk) {
    AddDrill(4);
    Give(69, 3);
    OpenList();
    List().OpenAwakenPanel();
    Panel().OnLongPressComplete();
    EXPECT_TRUE(CautionShows("覚醒素材未選択"));
}

// A refused opening must not register a close action. A leftover entry would swallow the second
// back press and the drill list would stay open.
TEST_F(Awaken, ADrillWithoutAwakeningLeavesNoBackKeyEntry) {
    AddDrill(0);  // Wood Drill: no awakening material
    OpenList();
    const size_t entries = backKey->closeActionList.size();  // the drill list's
    List().OpenAwakenPanel();
    EXPECT_FALSE(Panel().isOpen());
    EXPECT_TRUE(CautionShows("覚醒無し"));
    backKey->PressBackKey();  // closes the message box
    EXPECT_EQ(backKey->closeActionList.size(), entries);
    backKey->PressBackKey();  // the next press closes the drill list
    EXPECT_FALSE(List().isOpen());
}

class Tenke : public WorkshopFixture {
protected:
    DrillTenkePanel& Panel() { return *hub->drillTenkePanel; }
    TenkeStatusSet& Row(int k) { return *Panel().tenkeStatusSetList[static_cast<size_t>(k)]; }
    // Returns void because the ASSERT macros leave by a plain return, which ends this helper and
    // not the calling test.
    void Open(int held) {
        AddDrill(4);
        Give(DrillTenkePanel::TENKE_SOZAI, held);
        OpenList();
        List().OpenTenkePanel();
        ASSERT_TRUE(Panel().isOpen());
    }
    // Sets how many points one press asks for; the room and the remaining points may cut that
    // down.
    void Step(int64_t s) { Panel().bairituButton->bairitu = s; }
};

// Rounds to the nearest whole number: 15.6 to 16, 25.2 to 25, -3.6 to -4. Plain truncation would
// give 15 and -3.
TEST_F(Tenke, CapsAreTheBaseTimesOnePointTwoRoundedHalfToEven) {
    DrillData row;
    row.Health = 13;
    row.Mining = 21;
    row.Attack = -3;
    row.AttackSpeed = 50;
    const auto caps = row.GetMaxStatus();
    EXPECT_EQ(caps[0], 16);
    EXPECT_EQ(caps[1], 25);
    EXPECT_EQ(caps[2], -4);
    EXPECT_EQ(caps[3], 60);
}

TEST_F(Tenke, PlansAgainstThePointsAndTheCap) {
    Open(100);
    Step(100);
    // Overrides the row's value and cap, so the plan does not depend on the drill's table numbers.
    // NokoriPointUpdate follows to bring the points and buttons in line.
    Row(1).ContentInit(1, 50, 60);
    Panel().NokoriPointUpdate();
    Row(1).PressAddButton();
    // The cap decides here: 60 - 50 leaves room for 10, though the step and the points are both
    // 100.
    EXPECT_EQ(Row(1).addPoint, 10);
    EXPECT_FALSE(Row(1).addButton.value);
    EXPECT_TRUE(Row(1).backButton.value);
    EXPECT_FALSE(Row(1).isMax);  // only set up rows say so
    EXPECT_EQ(Panel().nokoriPoint, 90);
    EXPECT_EQ(Row(1).addPointText.value, "+10");

    // A cap of 0 or below never enables.
    Row(2).ContentInit(2, -3, -4);
    Panel().NokoriPointUpdate();
    EXPECT_FALSE(Row(2).addButton.value);
    EXPECT_EQ(Row(2).maxPointText.value, "");
    // A value above its cap plans nothing, even when pressed.
    Row(3).ContentInit(3, 130, 60);
    Panel().NokoriPointUpdate();
    EXPECT_FALSE(Row(3).addButton.value);
    EXPECT_EQ(Row(3).maxPointText.value, "MAX: 130");
    Row(3).PressAddButton();
    EXPECT_EQ(Row(3).addPoint, 0);
    EXPECT_EQ(Panel().nokoriPoint, 90);
}

TEST_F(Tenke, ThreePointsSharedBetweenRows) {
    Open(3);
    Step(1);
    Row(0).ContentInit(0, 10, 100);
    Row(1).ContentInit(1, 10, 100);
    Panel().NokoriPointUpdate();
    Row(0).PressAddButton();
    Row(0).PressAddButton();
    Step(100);
    // Two of the three points are planned in row 0, so a step of 100 gets the last one. Row 0 then
    // loses its add button too, although its own cap is far off.
    Row(1).PressAddButton();
    EXPECT_EQ(Row(1).addPoint, 1);
    EXPECT_EQ(Panel().nokoriPoint, 0);
    EXPECT_FALSE(Row(0).addButton.value);
}

TEST_F(Tenke, HoldingRepeatsOnFrame23ThenEverySecondFrame) {
    Open(1000);
    Step(1);
    Row(0).ContentInit(0, 10, 1000);
    Panel().NokoriPointUpdate();
    // Pushing down adds nothing by itself: the four points at the end match the four repeats.
    Row(0).PushNagaoshi(true);
    std::vector<int> frames;
    for (int f = 1; f <= 30; ++f) {
        const int before = Row(0).repeats;
        Row(0).Step();
        if (Row(0).repeats != before) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{23, 25, 27, 29}));
    EXPECT_EQ(Row(0).addPoint, 4);
    Row(0).PullNagaoshi();
    EXPECT_FALSE(Row(0).isPush);
}

TEST_F(Tenke, DecidingWritesTheValuesSpendsAndSaves) {
    Open(20);
    const int id = List().GetCurrentDrill()->uniqueId;
    const int mining = Drill(id).drillKisoStatusList[1];
    const int cap = Drill(id).GetDrillData()->GetMaxStatus()[1];
    Step(1);
    Row(1).PressAddButton();
    Row(1).PressAddButton();
    const int planned = Row(1).addPoint;
    // The room comes from the drill's real row, so the plan may be 0, 1 or 2 points.
    EXPECT_EQ(planned, std::min(2, std::max(0, cap - mining)));
    const int before = saves;
    Panel().DecideButton();
    EXPECT_EQ(Drill(id).drillKisoStatusList[1], mining + planned);
    EXPECT_EQ(Have(DrillTenkePanel::TENKE_SOZAI), 20 - planned);
    EXPECT_GT(saves, before);
    EXPECT_EQ(Row(1).addPoint, 0);
    // A plan is only a plan: cancelling drops it, and short points refuse the decision.
    Row(1).PressAddButton();
    Panel().FuriwakeCansel();
    EXPECT_EQ(Row(1).addPoint, 0);
    // A value of 0 under a cap of 100 guarantees a plan, so the refusal below can come only from
    // the emptied stock.
    Row(0).ContentInit(0, 0, 100);
    Panel().NokoriPointUpdate();
    Row(0).PressAddButton();
    Slot().GetSozaiData(DrillTenkePanel::TENKE_SOZAI).haveAmount = 0;
    Panel().DecideButton();
    EXPECT_TRUE(CautionShows("素材不足"));
    EXPECT_EQ(Drill(id).drillKisoStatusList[0], 0);
}

}  // namespace
}  // namespace game::testing
