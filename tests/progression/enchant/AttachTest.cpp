// Attaching, upgrading, the recall mark and removal.
#include "core/ui/LocalizationManager.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/YesNoPanel.h"
#include "engine/config/Settings.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/enchant/EnchantDeletePanel.h"
#include "tests/progression/enchant/EnchantFixture.h"

namespace game::testing {
namespace {

constexpr int kWoodDrill = 0;
constexpr int kRune = 63;  // the Wood Drill's rank material

class AttachTest : public EnchantFixture {
protected:
    // A Wood Drill with those slots, selected in the drill list, the attaching panel open.
    int Open(std::vector<int> slots = {}) {
        // The drill is added before the list opens, so that Select finds its cell, and selected
        // before the attaching panel opens, because that panel works on the selected drill.
        const int id = AddDrill(kWoodDrill, slots);
        OpenList();
        Select(id);
        Attach().PanelInit();
        return id;
    }
    // The enchant must be in the list when it opens, so tests stock it first. Choosing a row is
    // expected to close the list by itself; a failed ASSERT ends this helper but not the test.
    void Pick(int row) {
        Attach().OpenEnchantList();
        AddEnchantContent* r = Enchants().RowOf(row);
        ASSERT_NE(r, nullptr);
        r->PressMyButton();
        ASSERT_FALSE(Enchants().isOpen());
    }
    // The completed press does not spend anything yet: the attach happens during the 0.8 seconds
    // that follow. Tests that change the stock in between make the two calls themselves.
    void Confirm() {
        Attach().OnLongPressComplete();
        Run(0.8);
    }
    static std::array<int, 5> Slots(int id) { return Drill(id).enchantNumList; }
};

// The cost is the number of enchants already on the drill plus one. No enchants cost 0 + 1 = 1;
// the second case has four filled slots and one empty (-1), so it costs 4 + 1 = 5.
TEST_F(AttachTest, CostIsOneRuneStoneAndOneMorePerEnchant) {
    struct Case {
        std::vector<int> slots;
        int cost;
    };
    for (const Case& c : {Case{{}, 1}, Case{{-1, 5, 10, 15, 20}, 5}}) {
        SCOPED_TRACE(c.cost);
        GiveEnchant(30, 2);
        Give(kRune, 10);
        const int id = Open(c.slots);
        EXPECT_EQ(Attach().needSozaiAmount, c.cost);
        EXPECT_EQ(Attach().enchantSozaiNum, kRune);
        EXPECT_EQ(Attach().cationText.value, "");
        Pick(30);
        EXPECT_TRUE(Attach().resetButton->activeSelf());
        Confirm();
        EXPECT_EQ(Have(kRune), 10 - c.cost);
        EXPECT_EQ(Stock(30).haveAmount, 1);
        // The second case lists one empty slot, which is taken off before the new enchant is
        // added: 5 - 1 + 1 = 5. The first gives 0 - 0 + 1 = 1.
        EXPECT_EQ(Drill(id).GetEnchantAmount(), static_cast<int>(c.slots.size()) - (c.slots.empty() ? 0 : 1) + 1);
        EXPECT_FALSE(Attach().isOpen());
        hub->cautionPanel->SelfClose();
    }
}

// Picking an enchant the drill already has replaces it in its slot with its upgrade, here row 0
// with row 1, so five filled slots are no obstacle. The price still follows the count: 5 + 1 = 6
// stones.
TEST_F(AttachTest, UpgradeOnAFullDrillNeedsNoSlot) {
    GiveEnchant(0, 1);
    Give(kRune, 6);
    const int id = Open({0, 5, 10, 15, 20});
    EXPECT_EQ(Attach().needSozaiAmount, 6);
    Pick(0);
    const int before = Slot().totalEnchantAmount;
    Confirm();
    EXPECT_EQ(Slots(id), (std::array<int, 5>{1, 5, 10, 15, 20}));
    EXPECT_EQ(Have(kRune), 0);
    EXPECT_EQ(Stock(0).haveAmount, 0);
    EXPECT_EQ(Slot().totalEnchantAmount, before + 1);
    EXPECT_NE(hub->cautionPanel->cautionText.value.find("<color=#FFA500>Health Up II</color>"), std::string::npos);
}

// Confirming without a Pick asks for a random enchant, which needs a free slot. The refusal comes
// after the counter has risen to 1 but before any stone is spent, and the panel stays open.
TEST_F(AttachTest, RandomOnAFullDrillIsRefusedButCounted) {
    Give(kRune, 6);
    const int id = Open({0, 5, 10, 15, 20});
    Confirm();
    EXPECT_TRUE(CautionShows("エンチャント上限"));
    EXPECT_EQ(Have(kRune), 6);
    EXPECT_EQ(Slots(id), (std::array<int, 5>{0, 5, 10, 15, 20}));
    EXPECT_EQ(Slot().totalEnchantAmount, 1);
    EXPECT_TRUE(Attach().isOpen());
}

TEST_F(AttachTest, RandomAttachesAOneStarEnchantForFree) {
    Give(kRune, 1);
    const int id = Open();
    const int stock = TotalStock();
    Confirm();
    EXPECT_EQ(Drill(id).GetEnchantAmount(), 1);
    // Slots are kept in ascending order with the empty -1 entries in front, so a single enchant
    // sits in the last slot, index 4.
    EXPECT_EQ(rm->enchantTable->masters[static_cast<size_t>(Slots(id)[4])].Rank, 0);
    // A random enchant is not taken from the player's stock, so the total stays the same; the
    // stone is the whole price.
    EXPECT_EQ(TotalStock(), stock);
    EXPECT_EQ(Have(kRune), 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(AttachTest, RandomWithAnEmptyPoolIsRefusedBeforeCounting) {
    for (auto& row : rm->enchantTable->masters) {
        // Withdrawing the rank 0 rows leaves the random draw nothing to choose from. The table is
        // loaded anew for the next test, so the change does not spread.
        if (row.Rank == 0) row.Release = 0;
    }
    Give(kRune, 1);
    const int id = Open();
    Confirm();
    EXPECT_EQ(Drill(id).GetEnchantAmount(), 0);
    EXPECT_EQ(Have(kRune), 1);
    // Here the refusal precedes the counter, unlike the full drill above, where the counter rises
    // first.
    EXPECT_EQ(Slot().totalEnchantAmount, 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(AttachTest, ACopyWithoutUpgradeSitsTwice) {
    GiveEnchant(4, 1);  // no upgrade row
    Give(kRune, 2);
    const int id = Open({4});
    Pick(4);
    Confirm();
    // With no upgrade to turn into, the second copy takes a slot of its own beside the first. One
    // enchant was on the drill, so this cost 2.
    EXPECT_EQ(Slots(id), (std::array<int, 5>{-1, -1, -1, 4, 4}));
    // An upgrade naming itself counts as none.
    rm->enchantTable->masters[5].UpGrade = 5;
    GiveEnchant(5, 1);
    // Two enchants are on the drill now, so the next attach costs 3. The panel is opened again
    // because the successful attach closed it.
    Give(kRune, 3);
    Attach().PanelInit();
    Pick(5);
    Confirm();
    EXPECT_EQ(Slots(id), (std::array<int, 5>{-1, -1, 4, 4, 5}));
}

TEST_F(AttachTest, ShortMaterialRefusesAndSpendingChecksAgain) {
    Give(kRune, 0);
    GiveEnchant(30, 1);
    Open();
    EXPECT_EQ(Attach().cationText.value, DrillEnchantPanel::ShortText());
    Attach().OnLongPressComplete();
    // With too little material the press is turned down at once, so the progress display does not
    // start.
    EXPECT_FALSE(hub->progressPanel->isShown());
    EXPECT_EQ(hub->cautionPanel->cautionText.value, DrillEnchantPanel::ShortText());
    hub->cautionPanel->SelfClose();
    // Enough when pressed, gone by the time it is spent.
    Give(kRune, 1);
    Pick(30);
    Attach().OnLongPressComplete();
    // The press was accepted with one stone in hand. Taking the stone away before the delay ends
    // shows that the amount is checked again at the moment of spending, before the counter rises.
    Give(kRune, 0);
    Run(0.8);
    EXPECT_EQ(Stock(30).haveAmount, 1);
    EXPECT_EQ(Slot().totalEnchantAmount, 0);
    hub->cautionPanel->SelfClose();
    // The pick's last copy used elsewhere meanwhile.
    Give(kRune, 1);
    // No new Pick is made: the refused attempt left the panel open with enchant 30 still chosen.
    Attach().OnLongPressComplete();
    Stock(30).haveAmount = 0;
    Run(0.8);
    EXPECT_TRUE(CautionShows("素材不足"));
    // The stone would have been enough, but it is kept because the picked enchant itself has run
    // out.
    EXPECT_EQ(Have(kRune), 1);
    EXPECT_EQ(Stock(30).haveAmount, 0);
}

// The built-in text follows the one language rule: the string tables' language (the
// player's choice), whatever the setting or the device say later.
TEST_F(AttachTest, TheBuiltInShortTextFollowsTheChosenLanguage) {
    auto& lang = engine::Settings::Get().lang;
    // The setting is global and outlasts this test, so its value is kept and put back at the end.
    const auto kept = lang;
    LocalizationManager* loc = LocalizationManager::Instance();
    ASSERT_NE(loc, nullptr);
    struct Case {
        const char* tables;
        const char* setting;
        const char* text;
    };
    const Case cases[] = {
        {"ja", "en", "エンチャント素材が足りません。"},
        {"en", "ja", "Not enough Materials."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(loc->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", c.tables));
        // The setting is always the opposite of the loaded tables, so text taken from the setting
        // would fail in both cases.
        lang = c.setting;
        EXPECT_EQ(DrillEnchantPanel::ShortText(), c.text) << c.tables;
    }
    ASSERT_TRUE(loc->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", "en"));
    lang = kept;
}

TEST_F(AttachTest, RecallMarkForOneItem) {
    const int id = Open();
    EXPECT_FALSE(Attach().addSokanButton->activeSelf());
    Attach().SelfClose();
    Item(enchant::RECALL_ITEM).haveAmount = 1;
    // Opened again so that the button is judged against the new item count.
    Attach().PanelInit();
    ASSERT_TRUE(Attach().addSokanButton->activeSelf());
    Attach().PressAddSokanButton();
    // Answering no leaves both the mark and the item as they were; the item is spent on yes.
    hub->yesNoPanel->PressNo();
    EXPECT_FALSE(Drill(id).isSokan);
    Attach().PressAddSokanButton();
    hub->yesNoPanel->PressYes();
    EXPECT_TRUE(Drill(id).isSokan);
    EXPECT_EQ(Item(enchant::RECALL_ITEM).haveAmount, 0);
    EXPECT_FALSE(Attach().addSokanButton->activeSelf());
    EXPECT_EQ(saves, 1);
    // A second answer with no item left grants nothing and takes nothing.
    const int other = AddDrill(kWoodDrill);
    OpenList();
    Select(other);
    Item(enchant::RECALL_ITEM).haveAmount = 1;
    Attach().PanelInit();
    Attach().PressAddSokanButton();
    // The item goes while the question is on screen, so the answer has to check the count again.
    Item(enchant::RECALL_ITEM).haveAmount = 0;
    hub->yesNoPanel->PressYes();
    EXPECT_FALSE(Drill(other).isSokan);
    EXPECT_EQ(Item(enchant::RECALL_ITEM).haveAmount, 0);
}

TEST_F(AttachTest, SlotsAfterAttachingRemovingAndAttachingAgain) {
    GiveEnchant(12, 1);
    GiveEnchant(7, 1);
    Give(kRune, 10);
    Give(enchant::REMOVAL_STONE, 2);
    const int id = Open({-1, -1, -1, 5, 40});
    Pick(12);
    Confirm();
    // The new enchant is sorted in, not put into the first gap: 12 lands between 5 and 40, and the
    // empty slots stay in front.
    EXPECT_EQ(Slots(id), (std::array<int, 5>{-1, -1, 5, 12, 40}));
    hub->cautionPanel->SelfClose();
    // Removal from the detail view's enchant row.
    DrillStatusUI* ui = hub->drillPanel->drillStatusUI.Get();
    ASSERT_EQ(ui->dsdId, id);
    // Slot index 3 is where 12 now sits.
    ui->OpenEnchantDisc(3);
    EnchantDeletePanel& del = *hub->enchantDeletePanel;
    ASSERT_TRUE(del.isOpen());
    EXPECT_EQ(del.sozaiAmount.value, "(2)");
    del.OnLongPressComplete();
    // Removal empties the slot where it stands and moves nothing, so a gap stays between 5 and 40
    // until the next attach sorts the slots. It also takes effect at once, without the delay of
    // Confirm.
    EXPECT_EQ(Slots(id), (std::array<int, 5>{-1, -1, 5, -1, 40}));
    EXPECT_EQ(Stock(12).haveAmount, 1);
    EXPECT_EQ(Have(enchant::REMOVAL_STONE), 1);
    EXPECT_EQ(SystemSe(17), 1);
    EXPECT_FALSE(del.isOpen());
    // Two enchants remain, 5 and 40, and the frame number follows that count.
    EXPECT_EQ(hub->drillPanel->CellOf(id)->frameIndex, 2);  // the list shows it at once
    Attach().PanelInit();
    Pick(7);
    Confirm();
    EXPECT_EQ(Slots(id), (std::array<int, 5>{-1, -1, 5, 7, 40}));
}

TEST_F(AttachTest, RemovalFromTheStandAloneDrillPanelRefreshesTheStatusSheet) {
    // The stand-alone drill panel opens over the status menu; the sheet shows the drill in hand, so a
    // removal there must recompute it.
    int refreshed = 0;
    FrameHooks::updateStatusPanel = [&refreshed] { ++refreshed; };
    Give(enchant::REMOVAL_STONE, 1);
    const int id = AddDrill(kWoodDrill, {-1, -1, -1, 5, 40});
    hub->drillStatusUIPanel->PanelInitForDrill(id);
    ASSERT_TRUE(hub->drillStatusUIPanel->isOpen());
    hub->enchantDeletePanel->PanelInit(id, 3);
    hub->enchantDeletePanel->OnLongPressComplete();
    EXPECT_EQ(Slots(id)[3], -1);
    EXPECT_EQ(refreshed, 1);
    // The lambda refers to a local that ends with this function, while TearDown resets the hooks
    // only later.
    FrameHooks::updateStatusPanel = nullptr;
}

TEST_F(AttachTest, RemovalRefusals) {
    Give(enchant::REMOVAL_STONE, 0);
    const int id = AddDrill(kWoodDrill, {-1, -1, -1, 5, 40});
    EnchantDeletePanel& del = *hub->enchantDeletePanel;
    // Only a slot holding an enchant opens.
    del.PanelInit(id, 0);
    EXPECT_FALSE(del.isOpen());
    // The slots are numbered 0 to 4, so 7 is out of range.
    del.PanelInit(id, 7);
    EXPECT_FALSE(del.isOpen());
    // One drill was added, so id + 1 belongs to none.
    del.PanelInit(id + 1, 3);
    EXPECT_FALSE(del.isOpen());
    del.PanelInit(id, 3);
    ASSERT_TRUE(del.isOpen());
    del.OnLongPressComplete();
    EXPECT_TRUE(CautionShows("素材不足"));
    hub->cautionPanel->SelfClose();
    // A full stock would lose the enchant: refused before the stone is spent.
    Give(enchant::REMOVAL_STONE, 1);
    // At 999 there is no room for the returned copy.
    GiveEnchant(5, 999);
    del.OnLongPressComplete();
    EXPECT_EQ(hub->cautionPanel->cautionText.value, workshop::HomeText("エンチャント所持上限"));
    EXPECT_EQ(Have(enchant::REMOVAL_STONE), 1);
    EXPECT_EQ(Slots(id)[3], 5);
    // The slot emptied elsewhere since the panel opened: nothing is returned.
    Stock(5).haveAmount = 0;
    // The panel is still open on slot 3. Stock was set to 0 so that the holding limit cannot be
    // the reason for the refusal; the slot is read again on confirming, and finding it empty
    // closes the panel without using the stone.
    Drill(id).enchantNumList[3] = -1;
    del.OnLongPressComplete();
    EXPECT_EQ(Stock(5).haveAmount, 0);
    EXPECT_EQ(Have(enchant::REMOVAL_STONE), 1);
    EXPECT_FALSE(del.isOpen());
}

TEST_F(AttachTest, TheCreationPanelReadsThePick) {
    GiveEnchant(30, 1);
    hub->drillCreatePanel->PanelInit(kWoodDrill);
    EXPECT_TRUE(hub->drillCreatePanel->enchantButton->activeSelf());
    hub->drillCreatePanel->OpenEnchantList();
    ASSERT_TRUE(Enchants().isOpen());
    Enchants().RowOf(30)->PressMyButton();
    // The pick made in the shared enchant list arrives both in the value creation reads and in the
    // cell shown on the panel.
    EXPECT_EQ(DrillCreatePanel::CurrentEnchant(), 30);
    EXPECT_EQ(hub->drillCreatePanel->currentEnchant->enchantNum, 30);
}

}  // namespace
}  // namespace game::testing
