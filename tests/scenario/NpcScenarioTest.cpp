// The NPCs through the real game: a player at story rank 6 with a Magic Mushroom, Gate
// Crystals, bank gold and 15,001 moon rocks dug takes the mushroom trip, goes through the
// gate to map 5 where the moonstones are paid once, uses the vault's bank and buys the
// first sword; a restart finds the bank, the sword and the flags as he left them.
#include "core/save/CommonSaveData.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextWindowPanel.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/npc/BankPanel.h"
#include "field/npc/NpcTalk.h"
#include "field/stones/StoneManager.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpMortionPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

constexpr int64_t kBank = 10'000'500'000LL;
constexpr int kMoonstones = 7;

class NpcScenario : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static game::TextWindowPanel& Window() { return *game::CommonCanvas::Instance()->textWindowPanel; }
    static std::string Talk() { return Window().talkMode() ? Window().talkText.value : Window().msgText.value; }
    static bool VeilUp() { return game::CommonCanvas::Instance()->warpMortionPanel->isUp(); }
    void PutHero(float x, float y) {
        game::Hero::Instance()->heroMoveManager->SetHeroPos(x, y);
        app->game().RunFrames(3);
    }
    // Taps the message window once it takes taps.
    void TapWindow() {
        Run(0.6);
        ASSERT_TRUE(Press("TextWindowButton"));
    }
    // A test map change (the vault's portal is built elsewhere).
    void GoTo(int map) {
        Slot().currentMapNumber = map;
        game::CommonCanvas::Instance()->GoToNextMap(map);
        ASSERT_TRUE(RunUntil([map] { return InMap(map); }, 30));
        ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
    }
};

TEST_F(NpcScenario, MushroomTripMoonstonesBankSwordAndRestart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.isPatch120 = false;  // the apology gift still to come
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.storyRank = 6;
        slot.GetSozaiData(88).haveAmount = 2;  // Magic Mushrooms
        slot.GetSozaiData(52).haveAmount = 3;  // Gate Crystals
        slot.GetSozaiData(20).haveAmount = kMoonstones;
        slot.GetStoneData(123).destroyAmount = 15'001;
        slot.bankGold = kBank;
        slot.gold = 2'000'000;
        slot.bankBairituIndex = 3;  // 1,000,000
    });
    Boot(velmora::GameApp::Display::Software);  // the bank panel's picture on the way
    EnterHomeMap();
    EXPECT_NE(Any("ReviewPoint"), nullptr) << "rank 6: the review point stands";
    // The apology gift greets the first visit of the home cave.
    ASSERT_TRUE(Shown("CautionPanel"));
    EXPECT_EQ(TextOf("CautionText"), game::npc::CautionText("お詫び120"));
    EXPECT_EQ(Save().commonSaveData.freeCrystal, 100);
    ASSERT_TRUE(Press("CautionCloseButton"));

    // The mushroom NPC at (133.5, 514.4): the hero walks up to it on the top row.
    PutHero(133, 513);
    ASSERT_TRUE(Window().isShown());
    EXPECT_EQ(Talk(), game::npc::NpcText("マジックキノコ質問"));
    TapWindow();
    ASSERT_TRUE(Press("YesButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(300); }, 30));
    EXPECT_EQ(Slot().GetSozaiData(88).haveAmount, 1);
    EXPECT_EQ(Slot().currentMapNumber, 300);
    EXPECT_FALSE(Window().isShown());

    // Home again, then through the gate to map 5 (destination 5).
    GoTo(0);
    PutHero(77, 258);
    PutHero(77, 252);
    ASSERT_TRUE(Shown("GatePanel"));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press("GateNextButton"));
    ASSERT_EQ(TextOf("GateIndexText").substr(0, 2), "5/");
    ASSERT_TRUE(Press("GateMoveButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(5); }, 30));
    ASSERT_TRUE(RunUntil([] { return Save().commonSaveData.isPatch54; }, 4)) << "the patch pays 2 s after the start";
    EXPECT_EQ(Slot().GetSozaiData(20).haveAmount, kMoonstones + 100);
    EXPECT_EQ(Talk(), game::npc::CautionText("月の石探し"));
    TapWindow();
    // The quest NPC at (W / 2 + 3.5, R + 0.4) = (33.5, 304.4) has nothing more.
    PutHero(33, 303);
    EXPECT_EQ(Talk(), game::npc::NpcText("月の石クエスト済"));
    EXPECT_EQ(Slot().GetSozaiData(20).haveAmount, kMoonstones + 100);
    TapWindow();

    // The vault: the banker on (7, 10), reached from (8, 11).
    GoTo(9999);
    // The banker on his block, the sword traders and the hero in the open shaft.
    PutHero(7, 13);
    Shot("vault_npcs");
    PutHero(8, 11);
    EXPECT_EQ(Talk(), game::npc::NpcText("銀行NPC"));
    TapWindow();
    ASSERT_TRUE(Shown("BankPanel"));
    EXPECT_EQ(TextOf("BankBairituText"), "x1,000,000");
    ASSERT_TRUE(Press("BankDepositButton"));
    ASSERT_TRUE(Press("BankDepositButton"));
    EXPECT_EQ(Slot().gold, 0);
    EXPECT_EQ(Slot().bankGold, kBank + 2'000'000);
    ASSERT_TRUE(Press("BankWithdrawButton"));
    EXPECT_EQ(Slot().gold, 1'000'000);
    EXPECT_EQ(TextOf("BankGoldText"), "10,001,500,000");
    EXPECT_EQ(TextOf("GoldText"), "1,000,000");
    auto shot = Shot("bank_panel");
    ASSERT_TRUE(shot);
    // The deposit button's face (orange) and the withdraw button's (green) where they stand.
    engine::Color deposit = CentreOf(*shot, "BankDepositButton"), withdraw = CentreOf(*shot, "BankWithdrawButton");
    EXPECT_GT(deposit.r, deposit.b);
    EXPECT_GT(withdraw.g, withdraw.r);
    ASSERT_TRUE(Press("BankCloseButton"));
    EXPECT_FALSE(Shown("BankPanel"));

    // The first sword trader at (2.5, 15), reached from (2, 14).
    const size_t drills = Slot().drillSaveList.size();
    PutHero(2, 14);
    EXPECT_EQ(Talk(), game::npc::NpcText("バンク武器交換質問"));
    TapWindow();
    ASSERT_TRUE(Press("YesButton"));
    Run(0.6);
    EXPECT_EQ(Talk(), game::npc::NpcText("バンク武器交換"));
    EXPECT_EQ(Slot().bankGold, kBank + 1'000'000) << "taken when the completion text closes";
    TapWindow();
    EXPECT_EQ(Slot().bankGold, 1'500'000);
    ASSERT_EQ(Slot().drillSaveList.size(), drills + 1);
    EXPECT_EQ(Slot().drillSaveList.back().drillTableNumber, 81);

    Restart();
    app->game().RunFrames(2);
    EXPECT_EQ(Save().GetNowSaveSlot().bankGold, 1'500'000);
    EXPECT_EQ(Save().GetNowSaveSlot().gold, 1'000'000);
    EXPECT_EQ(Save().GetNowSaveSlot().drillSaveList.back().drillTableNumber, 81);
    EXPECT_EQ(Save().GetNowSaveSlot().GetSozaiData(88).haveAmount, 1);
    EXPECT_TRUE(Save().commonSaveData.isPatch54);
    EXPECT_TRUE(Save().commonSaveData.isPatch120);
    EXPECT_EQ(Save().commonSaveData.freeCrystal, 100);
    EXPECT_EQ(Save().GetNowSaveSlot().GetSozaiData(20).haveAmount, kMoonstones + 100);
}

}  // namespace
}  // namespace scenario
