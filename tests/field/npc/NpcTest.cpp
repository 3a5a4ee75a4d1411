// The NPCs, the bank and the one-time gifts on the hub as the game builds it: facing,
// sheets, bank amounts, the trades with their late cost check, the moonstone quest and
// patch, the gifts and the review point.
#include <functional>
#include <filesystem>

#include "NpcWorld.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/BairituButton.h"
#include "core/ui/CautionPanel.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Prefab.h"
#include "field/npc/BankPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Text.h"
#include "field/effects/EffectCues.h"
#include "field/effects/EffectScene.h"
#include "field/npc/KinenEvent.h"
#include "field/npc/Map5NPC.h"
#include "field/npc/Map9999_CrystalPresent.h"
#include "field/npc/NPC.h"
#include "field/npc/NormalNPC.h"
#include "field/npc/NpcPrefabs.h"
#include "field/npc/NpcTalk.h"
#include "field/npc/ReviewPanel.h"
#include "field/npc/ReviewPoint.h"

using namespace game;
using npctest::NpcWorld;

namespace {

// A field of W 21 (W / 2 = 10) and R 34, ready; the hero far away.
void ReadyField(NpcWorld& w) {
    // The two row arguments add up: 30 + 4 gives R = 34, and 21 / 2 rounds down to 10. The
    // expected positions in the tests below are offsets from that pair, so changing the size here
    // changes nearly all of them.
    w.IdleMap(21, 30, 4);
    // Points hold back their placement until this flag is set. Without it Spawn would return
    // objects still standing where their template put them.
    w.sm().isStoneInited = true;
    // The hero has to be out of reach while a point is placed, or the point would latch and act
    // before the test walks him up to it.
    w.h->gameObject()->transform().SetPosition({0, 0, 0});
}

// A template's object on the ready field, placed after a few frames (null when it
// removed itself).
engine::Ref<engine::GameObject> Spawn(NpcWorld& w, const std::string& prefab) {
    // Held as a Ref because the object may destroy itself during the three frames. The Ref then
    // tests false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> go(engine::Prefabs::Instantiate(prefab, nullptr));
    w.game.RunFrames(3);
    return go;
}

// The hero walks up to a point (standing 0.5 aside on its own row) or away from it.
void Approach(NpcWorld& w, engine::GameObject* go) {
    // Reads the placed position, so it has to follow Spawn. The hero ends sqrt(0.25 + 0.16) = 0.64
    // away, well inside the reach, and one frame is enough for the point to see him.
    engine::Vector3 p = go->transform().position();
    w.h->gameObject()->transform().SetPosition({p.x - 0.5f, p.y - 0.4f, 0});
    w.game.RunFrames(1);
}
void Leave(NpcWorld& w) {
    // A point acts once per approach and clears its latch when it sees a living hero out of reach.
    // The frame after the move lets it see that; without a Leave between them, a second Approach
    // would do nothing.
    w.h->gameObject()->transform().SetPosition({0, 0, 0});
    w.game.RunFrames(1);
}

}  // namespace

TEST(NpcLook, FacesTheHeroByTheAngleTowardsHim) {
    struct Case {
        engine::Vector2 hero;
        int facing;
    };
    // Both diagonals on a side count as that side, so up (9) and down (0) are left for a hero
    // straight above or below. Right is 6 and left is 3.
    const Case cases[] = {{{1, 0}, 6}, {{1, 1}, 6}, {{1, -1}, 6}, {{0, 1}, 9}, {{-1, 0}, 3}, {{-1, 1}, 3}, {{-1, -1}, 3}, {{0, -1}, 0}};
    for (const Case& c : cases) {
        // The first argument is the one who looks, the second the one looked at. Starting from (5,
        // 5) instead of the origin makes sure the angle comes from the difference of the two and
        // not from the target alone.
        const float a = NPC::GetAim({5, 5}, {5 + c.hero.x, 5 + c.hero.y});
        EXPECT_EQ(NPC::FacingForAngle(a), c.facing) << c.hero.x << "," << c.hero.y << " at " << a;
    }
    // The angle is in degrees, counted from the right and growing upwards. With the arguments
    // swapped this pair would give -135.
    EXPECT_FLOAT_EQ(NPC::GetAim({0, 0}, {1, 1}), 45.0f);
}

TEST(NpcLook, AShortOrMissingSheetAndAStrayFacingFallBack) {
    // A picture folder of its own: the default sheet of 12 and a sheet of 5.
    const std::string oldRoot = engine::SpriteLibrary::root();
    // The process id keeps test processes that run side by side from writing to and deleting the
    // same folder.
    const auto root = std::filesystem::temp_directory_path() / ("velmora_npc_sheets_" + std::to_string(::getpid()));
    engine::PixelImage px(1, 1);
    // File numbers start at 10, so all of them have two digits (10 to 21 for a full sheet) and
    // sorting by name gives the same order as sorting by number.
    for (auto [name, frames] : {std::pair{"001", 12}, std::pair{"short", 5}, std::pair{"full", 12}}) {
        std::filesystem::create_directories(root / "NPC" / name);
        for (int f = 0; f < frames; ++f) px.SavePng((root / "NPC" / name / (std::to_string(10 + f) + ".png")).string());
    }
    // The library is shared by the whole process. Its root is switched here and put back at the
    // end, each time with a Clear; later tests would otherwise look for pictures in a folder that
    // is gone.
    engine::SpriteLibrary::Clear();
    engine::SpriteLibrary::SetRoot(root.string());
    // An empty name, a sheet with too few frames and a folder that does not exist all end at
    // "001". A sheet of 12 frames keeps its own name.
    for (auto [given, used] : {std::pair{"", "001"}, std::pair{"short", "001"}, std::pair{"none", "001"}, std::pair{"full", "full"}}) {
        EXPECT_EQ(NPC::SheetName(given), used) << "sheet \"" << given << "\"";
    }
    // Being a multiple of three is not enough: -3 and 12 fall back to 0 just as 4 does, and 0, 3,
    // 6 and 9 are kept.
    for (auto [given, used] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{6, 6}, std::pair{9, 9}, std::pair{4, 0},
                               std::pair{-3, 0}, std::pair{12, 0}}) {
        EXPECT_EQ(NPC::ValidFacing(given), used) << "facing " << given;
    }
    engine::SpriteLibrary::Clear();
    engine::SpriteLibrary::SetRoot(oldRoot);
    std::filesystem::remove_all(root);
}

TEST(Bank, AmountsStayInsideBothLimits) {
    // The limit is not a plain multiple of the argument. Going from 0 to 1 adds 10,000,000,000,
    // but thirty such steps would end at 309,999,999,999, not at the 399,999,999,999 expected for
    // 30.
    EXPECT_EQ(ResourcesMaster::MaxMoneyFor(0), 9'999'999'999LL);
    EXPECT_EQ(ResourcesMaster::MaxMoneyFor(1), 19'999'999'999LL);
    EXPECT_EQ(ResourcesMaster::MaxMoneyFor(30), 399'999'999'999LL);
    // The limits are passed in explicitly, so these cases need no save data and no world.
    const int64_t maxMoney = 9'999'999'999LL, maxBank = ResourcesMaster::MAX_BANK_AMOUNT;
    struct Case {
        const char* what;
        int64_t bank, gold, step, withdraw, deposit;
    };
    const Case cases[] = {
        {"gold 500 below its limit", 5'000'000, maxMoney - 500, 1'000'000, 500, 1'000'000},
        {"bank 100 below its limit", maxBank - 100, 1'000'000, 1'000'000, 1'000'000, 100},
        {"the step bounds both", 50'000'000, 50'000'000, 1'000'000, 1'000'000, 1'000'000},
        {"the balance bounds both", 300, 200, 1'000'000, 300, 200},
        {"nothing to move", 0, 0, 1000, 0, 0},
        {"loaded over both limits", maxBank + 40, maxMoney + 500, 1'000'000, 0, 0},
    };
    for (const Case& c : cases) {
        // The amount is the smallest of the step, the balance it comes from and the room left in
        // the other balance, and not below 0. With gold 500 under its limit a step of 1,000,000
        // moves 500; with gold 500 over it the room is -500 and nothing moves.
        EXPECT_EQ(BankPanel::WithdrawAmount(c.bank, c.gold, c.step, maxMoney), c.withdraw) << c.what;
        // The balance that gives comes first, so gold and bank change places compared with the
        // withdrawal above. Both are int64_t, and the compiler would accept them swapped.
        EXPECT_EQ(BankPanel::DepositAmount(c.gold, c.bank, c.step, maxBank), c.deposit) << c.what;
    }
}

TEST(Bank, TheBankerOpensThePanelThatMovesGoldByTheChosenStep) {
    NpcWorld w;
    ReadyField(w);
    SaveSlot& s = w.slot();
    s.bankBairituIndex = 3;  // 1,000,000
    // Leaves room for just 500 gold, so the withdrawal is cut by the limit while the deposit after
    // it moves a full step.
    s.gold = ResourcesMaster::GetMaxMoney() - 500;
    s.bankGold = 7'000'000;
    engine::Ref<engine::GameObject> banker = Spawn(w, NpcPrefabs::BANK);
    EXPECT_EQ(w.sm().stoneParents.At(7, 10).aliveStatusInt, 3) << "its cell is a block that cannot be dug";
    EXPECT_EQ(banker->transform().position().x, 10.5f);
    EXPECT_EQ(banker->transform().position().y, 10.5f);
    // Measured from (10, 10), the position less (0.5, 0.5): (9, 11) is 1.414 away.
    w.h->gameObject()->transform().SetPosition({9, 11, 0});
    w.game.RunFrames(1);
    ASSERT_TRUE(w.windowShown());
    EXPECT_EQ(w.shownText(), npc::NpcText("銀行NPC"));
    // The panel opens when the banker's text is closed, not when the hero comes near.
    w.TapWindow();
    BankPanel& bank = *w.hub->bankPanel;
    ASSERT_TRUE(bank.isOpen());
    EXPECT_EQ(bank.bairituButton->bairitu, 1'000'000);
    // min(1,000,000 step, 7,000,000 in the bank, 500 of room) = 500, so the bank drops to
    // 6,999,500 and gold sits exactly on its limit.
    bank.withdrawButton();
    EXPECT_EQ(s.gold, ResourcesMaster::GetMaxMoney());
    EXPECT_EQ(s.bankGold, 6'999'500);
    EXPECT_EQ(bank.bankGoldText.value, "6,999,500");
    // Nothing cuts this one: 6,999,500 + 1,000,000 = 7,999,500. The gold text then reads one step
    // below 9,999,999,999, which is the limit for argument 0.
    bank.depositButton();
    EXPECT_EQ(s.bankGold, 7'999'500);
    EXPECT_EQ(bank.goldText.value, "9,998,999,999");
    bank.SelfClose();
    EXPECT_FALSE(bank.isOpen());
}

// A transfer counts both balances from the old amounts to the new ones (the effect the
// scene data gives the moment), and each settles on the amount the slot holds.
TEST(Bank, BothBalancesCountToTheirNewAmounts) {
    NpcWorld w;
    ReadyField(w);
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/data/scenes/effects.json";
    // Loads the cue data from the source tree in place of what the process would use. The override
    // is global, so the test ends by setting it back to nullopt.
    EffectCueData::SetForTests(EffectCueData::FromJsonText(fieldtest::ReadText(path), path));
    EffectScene::Ensure();
    // The play counts are kept for the whole process; from here on they belong to this test.
    EffectCues::ResetCounts();
    SaveSlot& s = w.slot();
    s.bankBairituIndex = 3;  // 1,000,000
    s.gold = 3'000'000;
    s.bankGold = 500'000;
    engine::Ref<engine::GameObject> banker = Spawn(w, NpcPrefabs::BANK);
    w.h->gameObject()->transform().SetPosition({9, 11, 0});
    w.game.RunFrames(1);
    w.TapWindow();
    BankPanel& bank = *w.hub->bankPanel;
    ASSERT_TRUE(bank.isOpen());
    ASSERT_NE(bank.goldLabel.Get(), nullptr);
    ASSERT_NE(bank.bankGoldLabel.Get(), nullptr);
    // Turns a label such as "2,000,000" back into a number by keeping its digits. A label without
    // digits gives -1, which fails the range checks below, whereas stoll would throw on an empty
    // string.
    auto shown = [](engine::Text* t) {
        std::string digits;
        for (char c : t->text)
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? int64_t{-1} : std::stoll(digits);
    };
    struct Case {
        const char* what;
        std::function<void()> press;
        int64_t gold, bank;  // after the press
    };
    // The two cases share one slot and depend on their order: the withdrawal starts from the
    // 2,000,000 and 1,500,000 the deposit leaves and brings both balances back to where they
    // began.
    const Case cases[] = {
        {"deposit", [&] { bank.depositButton(); }, 2'000'000, 1'500'000},
        {"withdraw", [&] { bank.withdrawButton(); }, 3'000'000, 500'000},
    };
    int played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the press, because the slot holds the new amounts as soon as the button
        // returns. The labels alone lag behind.
        const int64_t goldBefore = s.gold, bankBefore = s.bankGold;
        c.press();
        EXPECT_EQ(s.gold, c.gold);
        EXPECT_EQ(s.bankGold, c.bank);
        played += 2;
        EXPECT_EQ(EffectCues::played("CounterText"), played) << "both balances count";
        // Four frames are few enough for the count to be still running. A label read during it is
        // not the balance; code that needs the amount has to use the slot.
        w.game.RunFrames(4);
        // Under way: strictly between the old and the new amount.
        const int64_t g = shown(bank.goldLabel.Get()), b = shown(bank.bankGoldLabel.Get());
        EXPECT_GT(g, std::min(goldBefore, c.gold));
        EXPECT_LT(g, std::max(goldBefore, c.gold));
        EXPECT_GT(b, std::min(bankBefore, c.bank));
        EXPECT_LT(b, std::max(bankBefore, c.bank));
        // After these further 0.3 seconds the count must be over, with the label formatted like
        // any settled amount.
        w.game.Advance(0.3);
        EXPECT_EQ(bank.goldLabel->text, FormatN0(c.gold));
        EXPECT_EQ(bank.bankGoldLabel->text, FormatN0(c.bank));
    }
    // Nothing to move: no count.
    s.gold = 0;
    // With no gold the amount works out as 0 and the press ends before any effect is played, so
    // the count stays at the four from the cases above.
    bank.depositButton();
    EXPECT_EQ(EffectCues::played("CounterText"), played);
    EffectCueData::SetForTests(std::nullopt);
}

TEST(Trades, ASwordForBankGoldAndTheShortage) {
    NpcWorld w;
    ReadyField(w);
    SaveSlot& s = w.slot();
    engine::Ref<engine::GameObject> trader = Spawn(w, NpcPrefabs::SWORD);
    // The trader stands 4.5 left of W / 2, here 10 - 4.5. In the narrower vault, where W / 2 is 7,
    // the same rule gives the 2.5 checked further down.
    EXPECT_EQ(trader->transform().position().x, 5.5f);
    EXPECT_EQ(trader->transform().position().y, 15.0f);

    // One short of the price of 10,000,000,000. The shortage text comes straight away, without the
    // question.
    s.bankGold = 9'999'999'999LL;
    Approach(w, trader.Get());
    EXPECT_EQ(w.shownText(), npc::NpcText("バンク武器交換不足"));
    w.TapWindow();
    Leave(w);

    s.bankGold = 10'000'000'000LL;
    const size_t before = w.drillCount();
    Approach(w, trader.Get());
    EXPECT_EQ(w.shownText(), npc::NpcText("バンク武器交換質問"));
    w.TapWindow();
    w.Answer(1);
    EXPECT_EQ(s.bankGold, 10'000'000'000LL) << "nothing taken before the completion text closes";
    // The completion text follows the answer after a delay of about half a second, so the test has
    // to let that time pass before it reads the window.
    w.game.Advance(0.55);
    EXPECT_EQ(w.shownText(), npc::NpcText("バンク武器交換"));
    // Closing the completion text is the moment of the trade: the gold goes and the drill comes in
    // the same step, through the creation hook that NpcWorld points at the hub's workshop.
    w.TapWindow();
    EXPECT_EQ(s.bankGold, 0);
    ASSERT_EQ(w.drillCount(), before + 1);
    EXPECT_EQ(s.drillSaveList.back().drillTableNumber, 81);
}

TEST(Trades, TheCostIsCheckedAgainWhenTheCompletionTextCloses) {
    NpcWorld w;
    ReadyField(w);
    SaveSlot& s = w.slot();
    // Exactly the price. Three cores bring up the question, and two, further down, are a shortage.
    s.GetSozaiData(91).haveAmount = 3;
    engine::Ref<engine::GameObject> giant = Spawn(w, NpcPrefabs::GIANT);
    EXPECT_EQ(giant->transform().position().x, 13.5f);
    EXPECT_FLOAT_EQ(giant->transform().position().y, 34.4f);
    const size_t before = w.drillCount();
    Approach(w, giant.Get());
    w.TapWindow();
    w.Answer(1);
    w.game.Advance(0.55);
    ASSERT_EQ(w.shownText(), npc::NpcText("ギガント核交換"));
    // The cores went elsewhere meanwhile (a second talk chain took them).
    s.GetSozaiData(91).haveAmount = 2;
    // The cost is looked at again here, 2 against 3. The shortage text replaces the trade, so
    // neither the cores nor the drills change.
    w.TapWindow();
    EXPECT_EQ(w.shownText(), npc::NpcText("ギガント核不足"));
    EXPECT_EQ(s.GetSozaiData(91).haveAmount, 2) << "nothing spent";
    EXPECT_EQ(w.drillCount(), before) << "no free drill";
    w.TapWindow();
    // Saying no gives the cancel text.
    s.GetSozaiData(91).haveAmount = 3;
    // The giant is still latched from the first talk and has to see the hero gone before it will
    // ask again.
    Leave(w);
    Approach(w, giant.Get());
    w.TapWindow();
    // A refusal shows its text at once, with no wait as after a yes.
    w.Answer(0);
    EXPECT_EQ(w.shownText(), npc::NpcText("ギガント核キャンセル"));
    EXPECT_EQ(s.GetSozaiData(91).haveAmount, 3);
}

TEST(MoonstoneQuest, CountsToTheGoalAndPaysOnce) {
    NpcWorld w;
    ReadyField(w);
    SaveSlot& s = w.slot();
    engine::Ref<engine::GameObject> quest = Spawn(w, NpcPrefabs::MOON_ROCK);
    // The goal has to be passed, not just reached: at 15,000 the quest still reports itself under
    // way, and 15,001 completes it.
    s.GetStoneData(123).destroyAmount = 15'000;
    Approach(w, quest.Get());
    EXPECT_EQ(w.shownText(), npc::NpcText("月の石クエスト中") + "\n15,000/15,000");
    w.TapWindow();
    Leave(w);
    s.GetStoneData(123).destroyAmount = 15'001;
    const int held = s.GetSozaiData(20).haveAmount;
    Approach(w, quest.Get());
    EXPECT_EQ(w.shownText(), npc::NpcText("月の石クエスト達成"));
    // Closing this page pays the reward, sets isPatch54 and puts the reward message into the same
    // window. The flag is what keeps the next talk from paying again.
    w.TapWindow();
    EXPECT_EQ(w.shownText(), npc::CautionText("月の石探し"));
    EXPECT_EQ(s.GetSozaiData(20).haveAmount, held + 100);
    EXPECT_TRUE(w.common().isPatch54);
    w.TapWindow();
    Leave(w);
    Approach(w, quest.Get());
    EXPECT_EQ(w.shownText(), npc::NpcText("月の石クエスト済"));
    EXPECT_EQ(s.GetSozaiData(20).haveAmount, held + 100);
}

TEST(MoonstoneQuest, ThePatchPaysAfterTwoSecondsAndTheQuestNotAgain) {
    NpcWorld w;
    ReadyField(w);
    SaveSlot& s = w.slot();
    s.GetStoneData(123).destroyAmount = 15'001;
    engine::Ref<engine::GameObject> quest = Spawn(w, NpcPrefabs::MOON_ROCK);
    // Its clock is already running when Spawn returns. Those three frames, the one in Approach and
    // the 1.0 second below add up to about 1.07 seconds, still under 2; another 1.1 goes past it.
    Spawn(w, NpcPrefabs::MOON_ROCK_PATCH);
    // Talk at once: the offer stands while the patch waits.
    Approach(w, quest.Get());
    EXPECT_EQ(w.shownText(), npc::NpcText("月の石クエスト達成"));
    w.game.Advance(1.0);
    EXPECT_FALSE(w.common().isPatch54) << "not before 2 s";
    w.game.Advance(1.1);
    EXPECT_TRUE(w.common().isPatch54);
    EXPECT_EQ(s.GetSozaiData(20).haveAmount, 100);
    // Closing the window runs the offer's reward step: the flag stops it.
    w.TapWindow();
    EXPECT_FALSE(w.windowShown());
    EXPECT_EQ(s.GetSozaiData(20).haveAmount, 100);
    // The next start of the scene finds the flag: the patch removes itself.
    engine::Ref<engine::GameObject> again = Spawn(w, NpcPrefabs::MOON_ROCK_PATCH);
    EXPECT_FALSE(again.Get());
}

TEST(Gifts, TheVaultGiftOnceAndOnlyWhereEnabled) {
    struct Case {
        bool p107, p110, stands;
    };
    // The gift stands when the first flag is set and the second is not. Each case builds its own
    // world, so flags and latches do not carry over.
    for (Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, true, false}, Case{true, false, true}}) {
        NpcWorld w;
        ReadyField(w);
        // Both flags have to be set before Spawn, because the gift decides as it starts whether to
        // stay or remove itself.
        w.common().isPatch107 = c.p107;
        w.common().isPatch110 = c.p110;
        engine::Ref<engine::GameObject> gift = Spawn(w, NpcPrefabs::PRESENT);
        EXPECT_EQ(static_cast<bool>(gift.Get()), c.stands) << "107 " << c.p107 << " 110 " << c.p110;
        if (!gift) continue;
        EXPECT_EQ(gift->transform().position().x, 3.5f);
        // The crystals and the flag arrive with the approach itself; the window merely reports it.
        // The gift stays where it is until the scene starts again, hence the second text below.
        Approach(w, gift.Get());
        EXPECT_EQ(w.common().freeCrystal, 30);
        EXPECT_TRUE(w.common().isPatch110);
        EXPECT_EQ(w.shownText(), npc::NpcText("ダービー記念"));
        w.TapWindow();
        Leave(w);
        Approach(w, gift.Get());
        EXPECT_EQ(w.shownText(), npc::NpcText("ダービー記念受取済み"));
        EXPECT_EQ(w.common().freeCrystal, 30);
    }
}

TEST(Gifts, TheReviewPointFromRankSixUntilReviewed) {
    for (int rank : {5, 6}) {
        NpcWorld w;
        ReadyField(w);
        // Set before Spawn for the same reason as the gift's flags: the point reads the rank when
        // it starts. Ranks 5 and 6 lie on the two sides of the threshold.
        w.slot().storyRank = rank;
        engine::Ref<engine::GameObject> point = Spawn(w, NpcPrefabs::REVIEW);
        EXPECT_EQ(static_cast<bool>(point.Get()), rank >= 6) << "rank " << rank;
        if (!point) continue;
        EXPECT_EQ(point->transform().position().x, 13.0f);
        EXPECT_EQ(point->transform().position().y, 34.0f);
        // Opened addresses are recorded for the whole process, so the list is emptied before the
        // one this press must add.
        engine::Device::ResetForTests();
        Approach(w, point.Get());
        auto panels = engine::World::Get().FindObjectsOfType<ReviewPanel>();
        ASSERT_EQ(panels.size(), 1u);
        // Declining leaves the point; coming back opens the panel again.
        panels[0]->SelfClose();
        // The search below expects exactly one panel, so the closed one has to be gone by then.
        w.game.RunFrames(1);
        Leave(w);
        Approach(w, point.Get());
        panels = engine::World::Get().FindObjectsOfType<ReviewPanel>();
        ASSERT_EQ(panels.size(), 1u);
        panels[0]->PressMyButton();
        EXPECT_TRUE(w.common().isReviewed);
        ASSERT_EQ(engine::Device::openedUrls().size(), 1u);
        w.game.RunFrames(2);
        EXPECT_FALSE(point.Get()) << "gone once reviewed";
    }
}

TEST(Gifts, TheApologyGiftWaitsForTheHub) {
    {
        // The inner scope ends this world, which has no hub, before NpcWorld builds its own.
        // Without a hub the event neither pays nor gives up: its flag stays clear and it stays
        // active.
        fieldtest::FieldWorld w;
        auto* event = engine::GameObject::Create("KinenEvent")->AddComponent<KinenEvent>();
        w.game.RunFrames(3);
        EXPECT_FALSE(game::SaveModel::Instance()->commonSaveData.isPatch120) << "no hub: nothing";
        EXPECT_TRUE(event->isActiveAndEnabled());
    }
    NpcWorld w;
    Spawn(w, NpcPrefabs::KINEN);
    EXPECT_TRUE(w.common().isPatch120);
    EXPECT_EQ(w.common().freeCrystal, 100);
    EXPECT_EQ(w.hub->cautionPanel->cautionText.value, npc::CautionText("お詫び120"));
    w.game.RunFrames(3);
    EXPECT_EQ(w.common().freeCrystal, 100) << "once";
}

TEST(NpcPlaces, TheMushroomOnTheHomeCaveAndTheBankerInTheVault) {
    NpcWorld w;
    w.EnterMap(9999);
    w.game.RunFrames(2);
    engine::GameObject* banker = engine::GameObject::Find(NpcPrefabs::BANK);
    ASSERT_NE(banker, nullptr);
    EXPECT_EQ(banker->transform().position(), (engine::Vector3{7.5f, 10.5f, 0}));
    EXPECT_EQ(w.sm().stoneParents.At(7, 10).aliveStatusInt, 3);
    // The two traders stand 4.5 to either side of W / 2 = 7.
    for (auto [name, x] : {std::pair{NpcPrefabs::SWORD, 2.5f}, std::pair{NpcPrefabs::SWORD_1000, 11.5f}}) {
        engine::GameObject* g = engine::GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_EQ(g->transform().position().x, x) << name;
        EXPECT_EQ(g->transform().position().y, 15.0f) << name;
    }
    w.EnterMap(0);
    w.game.RunFrames(2);
    engine::GameObject* mushroom = engine::GameObject::Find(NpcPrefabs::MUSHROOM);
    ASSERT_NE(mushroom, nullptr);
    // An offset of 33.5 from the middle: the cave is 201 wide, so 100 + 33.5. The height is R +
    // 0.4 with R = 514.
    EXPECT_EQ(mushroom->transform().position().x, 133.5f);
    EXPECT_FLOAT_EQ(mushroom->transform().position().y, 514.4f);
    EXPECT_EQ(engine::GameObject::Find(NpcPrefabs::BANK), nullptr) << "the banker is the vault's";
}

TEST(Talkers, StandBesideTheMiddleOrWhereTheSceneSaysAndTalkInPages) {
    NpcWorld w;
    ReadyField(w);
    struct Case {
        engine::Vector2 setPos;
        engine::Vector2 at;
    };
    // setPos is an offset from (W / 2, R): (-3.5, 0.4) lands on (6.5, 34.4). An offset of (0, 0)
    // means "stay where the scene put it", which is why that talker keeps (5, 5) and does not move
    // to (10, 34).
    for (Case c : {Case{{-3.5f, 0.4f}, {6.5f, 34.4f}}, Case{{0, 0}, {5, 5}}, Case{{2, 0}, {12, 34}}}) {
        auto* go = engine::GameObject::Create("Talker");
        go->transform().SetPosition({5, 5, 0});
        auto* talker = go->AddComponent<NormalNPC>();
        // Filled in after AddComponent but before the first frame, in time for the talker's own
        // placement.
        talker->setPos = c.setPos;
        talker->talkList = {"一", "二"};
        talker->talkList_en = {"one", "two"};
        w.game.RunFrames(2);
        EXPECT_FLOAT_EQ(go->transform().position().x, c.at.x) << c.setPos.x << "," << c.setPos.y;
        EXPECT_FLOAT_EQ(go->transform().position().y, c.at.y) << c.setPos.x << "," << c.setPos.y;
        Approach(w, go);
        const bool ja = npc::JapaneseTalk();
        EXPECT_EQ(w.shownText(), ja ? "一" : "one");
        w.TapWindow();
        EXPECT_EQ(w.shownText(), ja ? "二" : "two");
        w.TapWindow();
        EXPECT_FALSE(w.windowShown());
        Leave(w);
        engine::GameObject::Destroy(go);
        w.game.RunFrames(1);
    }
}

// An NPC turned towards the hero faces its own way again once the talk is over, and
// after a short while when the touch opened no talk.
TEST(NpcLook, TurnsBackAfterTheTalk) {
    NpcWorld w;
    ReadyField(w);
    engine::GameObject* hero = w.h->gameObject();
    auto* heroBody = hero->GetComponent<engine::Collider2D>();
    // The collision callback takes the other side's collider and is called by hand below, so the
    // hero needs one even if the world gave him none.
    if (!heroBody) heroBody = hero->AddComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(hero->CompareTag("Hero"));
    struct Case {
        const char* what;
        bool talks;
    };
    for (const Case& c : {Case{"a talk", true}, Case{"no talk", false}}) {
        SCOPED_TRACE(c.what);
        auto* go = engine::GameObject::Create("Talker");
        go->transform().SetPosition({5, 5, 0});
        auto* look = go->AddComponent<NPC>();
        look->defaultStateNumber = 0;  // facing down
        // Applies the default facing set just above; stateNumber is expected to come back to it at
        // the end.
        look->StateInit();
        NormalNPC* talker = nullptr;
        if (c.talks) {
            talker = go->AddComponent<NormalNPC>();
            talker->setPos = {0, 0};
            talker->talkList = {"一"};
            talker->talkList_en = {"one"};
        }
        w.game.RunFrames(2);
        Approach(w, go);  // the hero stands left of it
        // The hero is at (4.5, 4.6), so he lies 0.5 to the left and 0.4 below. That is a slanting
        // angle, and slanting angles count as the side: 3, not 0.
        look->OnCollisionEnter2D(heroBody);
        EXPECT_EQ(look->stateNumber, 3) << "faces the hero";
        w.game.Advance(NPC::NO_TALK_SECONDS * 0.5);
        EXPECT_EQ(look->stateNumber, 3);
        if (c.talks) {
            ASSERT_TRUE(w.windowShown());
            // Two and a half times the limit has passed by now. An open window holds the turn
            // back, and closing it, not the clock, ends the look.
            w.game.Advance(NPC::NO_TALK_SECONDS * 2);
            EXPECT_EQ(look->stateNumber, 3) << "still facing him while he reads";
            w.TapWindow();
            ASSERT_FALSE(w.windowShown());
            w.game.RunFrames(1);
        } else {
            // Together with the half above this makes 1.1 times the limit, just past the moment an
            // NPC without a talk turns back.
            w.game.Advance(NPC::NO_TALK_SECONDS * 0.6);
        }
        EXPECT_EQ(look->stateNumber, 0) << "faces its own way again";
        EXPECT_FALSE(look->facingHero());
        Leave(w);
        engine::GameObject::Destroy(go);
        w.game.RunFrames(1);
    }
}
