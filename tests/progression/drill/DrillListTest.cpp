// The drill list: the count against the holding limit, equip slots, sorting, cells, the
// detail view's name, lock and the extras a viewed drill hands to the hero.
#include "core/save/SaveSlot.h"
#include "core/ui/HeaderPanel.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillRepairPanel.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {
namespace {

// Adds nothing to the fixture. Each test gets a new fixture object with its own SetUp, so the
// counters start at zero again.
class DrillList : public WorkshopFixture {};

TEST_F(DrillList, CountAgainstTheLimitDecidesWhetherTheListCloses) {
    // The limit itself still counts as allowed: 200 of 200 closes normally, and 201 is the first
    // count that changes the colour and keeps the list open.
    for (int i = 0; i < ResourcesMaster::DRILL_MAX_AMOUNT; ++i) AddDrill(0);
    OpenList();
    EXPECT_EQ(List().drillAmountText.value, "200/200");
    EXPECT_EQ(List().drillAmountColor, 0xFFFFFFFFu);
    List().SelfClose();
    EXPECT_FALSE(List().isOpen());
    // Closing must also take the panel's own entry off the back key's list, or the list would not
    // be empty here.
    EXPECT_TRUE(backKey->closeActionList.empty());
    // The pause stays set: the workshop menu clears it.
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());

    // The drill goes straight into the save slot while the list is closed, so the new count shows
    // once OpenList has initialised the panel again.
    AddDrill(0);
    OpenList();
    EXPECT_EQ(List().drillAmountText.value, "201/200");
    EXPECT_EQ(List().drillAmountColor, 0xFF0000FFu);
    List().SelfClose();
    EXPECT_TRUE(List().isOpen());
    EXPECT_TRUE(CautionShows("所持ドリル上限"));
}

TEST_F(DrillList, EquippingSwapsSlotsAndReturnsTheReplacedDrill) {
    const int a = AddDrill(0), b = AddDrill(2), c = AddDrill(4);
    // A reference to the array in the save slot, so the later checks see what the panel writes. A
    // 0 stands for an empty slot. It is filled before OpenList because the first selection depends
    // on it.
    auto& ids = Slot().heroData.activeDrillUniqueIdList;
    ids = {a, 0, b};
    OpenList();
    // The first selection is the drill of the first filled slot.
    ASSERT_NE(List().GetCurrentDrill(), nullptr);
    EXPECT_EQ(List().GetCurrentDrill()->uniqueId, a);
    EXPECT_EQ(List().CellOf(a)->activeIndex, 0);
    EXPECT_EQ(List().CellOf(b)->activeIndex, 2);

    // A drill of slot 0 put into slot 2 swaps the two.
    const int before = recomputes;
    List().SetActiveDrill(2);
    // With a selected, {a, 0, b} becomes {b, 0, a}: b moves to the slot a came from and is not
    // unequipped.
    EXPECT_EQ(ids, (std::array<int, 3>{b, 0, a}));
    EXPECT_EQ(List().CellOf(b)->activeIndex, 0);
    // Asks for at least one status computation, not an exact number, because the stats must follow
    // the new equipment.
    EXPECT_GT(recomputes, before);

    // A free drill into a taken slot: the drill there goes back to the list.
    Select(c);
    List().SetActiveDrill(0);
    // c had no slot to give in exchange, so b drops out of the array and its cell goes to -1. Slot
    // 2 is not touched.
    EXPECT_EQ(ids, (std::array<int, 3>{c, 0, a}));
    EXPECT_EQ(List().CellOf(b)->activeIndex, -1);
    EXPECT_EQ(List().CellOf(c)->activeIndex, 0);

    // Unequipping.
    List().RemoveActiveDrill();
    // The call takes no slot number: it acts on the selected drill, which is c in slot 0.
    EXPECT_EQ(ids, (std::array<int, 3>{0, 0, a}));
    // The buttons of the header panel have to follow the save array, so the third one holds a
    // after the swap.
    EXPECT_EQ(hub->headerPanel->bottomDrillParent->drillButtons[2]->drillUniqueId, a);
}

TEST_F(DrillList, ThreeSortOrders) {
    const int copper = AddDrill(4), wood = AddDrill(0), wood2 = AddDrill(0), stone = AddDrill(2);
    Drill(stone).isRock = true;
    // The creation indexes are set by hand so that they differ from the order of adding. Otherwise
    // a sort that did nothing could pass for a sort by creation.
    Drill(copper).creationIndex = 0;
    Drill(wood).creationIndex = 3;
    Drill(wood2).creationIndex = 1;
    Drill(stone).creationIndex = 2;
    OpenList();
    auto order = [this] {
        std::vector<int> v;
        for (auto& c : List().contentList) v.push_back(c->uniqueId);
        return v;
    };
    List().ChangeSortingPattern(0);
    // Ascending rows 0, 0, 2, 4. The two drills of row 0 are ordered by creation index, so wood2
    // with 1 comes before wood with 3.
    EXPECT_EQ(order(), (std::vector<int>{wood2, wood, stone, copper}));
    List().ChangeSortingPattern(1);
    // Creation indexes 0, 1, 2, 3, whatever the row.
    EXPECT_EQ(order(), (std::vector<int>{copper, wood2, stone, wood}));
    List().ChangeSortingPattern(2);
    // The locked drill comes first. The order of the three unlocked ones is left open here.
    EXPECT_EQ(order().front(), stone);
    EXPECT_EQ(Slot().drillSortingPattern, 2);
    // The list area shows them in that order.
    engine::Transform& area = List().contentParent->transform();
    ASSERT_EQ(area.childCount(), 4);
    // contentList and the children of the list area are two separate orders, and a sort has to
    // change both.
    EXPECT_EQ(area.GetChild(0)->gameObject()->GetComponent<DrillContent>()->uniqueId, stone);
}

TEST_F(DrillList, CellShowsFrameStarsAwakeningLockAndDurability) {
    const int full = AddDrill(4, {0, 1, 2, 3, 4});
    Drill(full).plusAmount = 100;
    Drill(full).isRock = true;
    Drill(full).nowDurability = 4500.0f;  // half of row 4's 9,000
    const int plain = AddDrill(0);
    OpenList();
    DrillContent* c = List().CellOf(full);
    EXPECT_EQ(c->frameIndex, 5);
    EXPECT_EQ(c->starsShown, 5);
    EXPECT_EQ(c->plusAmountText.value, "MAX");
    EXPECT_TRUE(c->isMax);
    EXPECT_TRUE(c->rockImage->activeSelf());
    EXPECT_FLOAT_EQ(c->sliderValue, 0.5f);
    DrillContent* p = List().CellOf(plain);
    EXPECT_EQ(p->frameIndex, 0);
    EXPECT_EQ(p->starsShown, 0);
    EXPECT_EQ(p->plusAmountText.value, "");
    EXPECT_FALSE(p->rockImage->activeSelf());
}

TEST_F(DrillList, DetailViewValuesEnchantRowsAndRecipe) {
    const int id = AddDrill(0, {96, 138});
    // Zero gives an empty text, a positive value gets a plus sign, and a negative one keeps its
    // own sign.
    Drill(id).drillKisoStatusList = {0, 10, -3, 5, 0, 0, 0, 0};
    Give(0, 9);  // 5 needed
    Give(6, 1);  // 3 needed
    OpenList();
    DrillStatusUI& ui = *List().drillStatusUI;
    EXPECT_EQ(ui.statusTextList[0].value, "");
    EXPECT_EQ(ui.statusTextList[1].value, "+10");
    EXPECT_EQ(ui.statusTextList[2].value, "-3");
    // The roll fills slots 0 and 1, so the row of slot 2 is hidden and its name is cleared as
    // well.
    EXPECT_TRUE(ui.enchantListContents[0]->gameObject()->activeSelf());
    EXPECT_FALSE(ui.enchantListContents[2]->gameObject()->activeSelf());
    EXPECT_EQ(ui.enchantListContents[2]->enchantName.value, "");
    // The expected value is read from the table, so the check holds whatever rank row 138 has
    // there.
    EXPECT_EQ(ui.enchantListContents[1]->wakuShown, rm->enchantTable->masters[138].Rank > 4);
    EXPECT_FALSE(ui.sozaiImageList[0]->dimmed);
    EXPECT_TRUE(ui.sozaiImageList[1]->dimmed);
    EXPECT_TRUE(ui.sozaiImageList[2]->dimmed);  // no repair stone
    EXPECT_FALSE(ui.sozaiImageList[3]->gameObject()->activeSelf());
    // No drill with an awakening material: no awaken button.
    EXPECT_FALSE(List().awakenButton->activeSelf());
}

TEST_F(DrillList, AViewedDrillHandsTheHeroBackTheExtrasOfTheDrillInHand) {
    const int inHand = AddDrill(0, {96});  // spirit level 1
    const int viewed = AddDrill(0, {97});  // spirit level 2
    heldId = inHand;
    OpenList();
    Select(viewed);
    EXPECT_EQ(List().drillStatusUI->dsdId, viewed);
    EXPECT_EQ(reise, 1);
    EXPECT_EQ(viewSize, 12.0f);
    heldId = 0;
    Select(viewed);
    EXPECT_EQ(reise, 0);
}

TEST_F(DrillList, NicknamesArePlainTextOfAtMostSixteenCharacters) {
    const int id = AddDrill(0);
    OpenList();
    DrillStatusUI& ui = *List().drillStatusUI;
    const int before = saves;
    ui.nameField->SetTextWithoutNotify("ドリルの名前は十六文字までですよ長い");
    ui.ChangeDrillName();
    EXPECT_EQ(Drill(id).GetDrillNickName(), "ドリルの名前は十六文字までですよ");
    EXPECT_EQ(workshop::CleanNickname(std::string("ab\x01"
                                                  "c\n"
                                                  "d\xff")),
              "abcd");
    EXPECT_EQ(workshop::CleanNickname("ドリルの名前は十六文字までですよ長い"), "ドリルの名前は十六文字までですよ");
    EXPECT_GT(saves, before);
    // An empty name shows the row's name again; a stored name that is not Base64 of
    // UTF-8 text shows it too.
    // The field shows it at once, for a cleared field and for one left with nothing but
    // control characters.
    for (const char* typed : {"", "\x01\n"}) {
        ui.nameField->SetTextWithoutNotify(typed);
        ui.ChangeDrillName();
        EXPECT_EQ(Drill(id).drillName, "");
        EXPECT_EQ(ui.nameText.value, "Wood Drill");
        EXPECT_EQ(ui.nameField->text(), "Wood Drill");
    }
    Drill(id).drillName = "@@not base64@@";
    EXPECT_EQ(Drill(id).GetDrillNickName(), "Wood Drill");
    Drill(id).drillName = engine::crypto::Base64Encode(std::string_view("\xc3\x28"));
    EXPECT_EQ(Drill(id).GetDrillNickName(), "Wood Drill");
}

TEST_F(DrillList, LockHidesDeleteAndRefreshesTheSelectedCell) {
    const int id = AddDrill(0);
    OpenList();
    DrillStatusUI& ui = *List().drillStatusUI;
    EXPECT_TRUE(ui.deleteButton->activeSelf());
    // No handler is called by hand: the toggle's own change has to reach the save, the delete
    // button and the cell without the list being opened again.
    ui.rockToggle->SetIsOn(true);
    EXPECT_TRUE(Drill(id).isRock);
    EXPECT_FALSE(ui.deleteButton->activeSelf());
    EXPECT_TRUE(List().CellOf(id)->rockImage->activeSelf());
}

TEST_F(DrillList, AnEmptyListHasNoDetailArea) {
    OpenList();
    EXPECT_FALSE(List().drillStatusBG->activeSelf());
    // The current drill is null while the list is empty, so code acting on the selection has to
    // test it first.
    EXPECT_EQ(List().GetCurrentDrill(), nullptr);
    // Nothing to act on: the actions do nothing.
    List().OpenAwakenPanel();
    List().OpenRepairPanel();
    List().OpenTenkePanel();
    EXPECT_FALSE(hub->drillRepairPanel->isOpen());
    EXPECT_FALSE(hub->drillTenkePanel->isOpen());
}

}  // namespace
}  // namespace game::testing
