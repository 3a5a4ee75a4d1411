// Fishing and the collection lists through the real game: a seeded save with a Wood Rod
// in hand beside map 0's first fishing spot walks onto it; the fishing screen casts, a
// bite is struck for a fish (a drop, gold, the count, the best size, experience half a
// second later, the record uploaded), a second bite is lost by waiting, and the screen
// closes. From the status menu the fish collection and the boss list (a seeded pet whose
// bonus is switched off); from the menu bar the material list, a notice switched off and
// a block placed in the hero's cell. After quitting and starting again all of it is
// back. Also the bite's timing to the frame, and a catch that settles after the screen
// closed. Screenshots of the fishing screen at a bite, the fish collection and the boss
// list (kept under screenshots/ in the build folder).
#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/masterdata/FishSozaiData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/GetContentShowPanel.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "field/effects/DropSozai.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "progression/fishing/FishSozaiPanel.h"
#include "progression/fishing/FishingPanel.h"
#include "progression/fishing/FishingRules.h"
#include "progression/fishing/FishingSet.h"
#include "progression/status/BossPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using engine::Vector2Int;

constexpr int kWoodRod = 70;
constexpr int kSlimeKing = 150;  // PetKouka 0: health + 3 per pet
constexpr int kBatQueen = 151;
constexpr Vector2Int kBeside{16, 440};  // one cell west of the open ring round map 0's first spot
constexpr Vector2Int kRing{17, 440};

class FishingScenario : public Scenario {
protected:
    const engine::Vector2 stick{270, 330};

    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static game::CommonCanvas& Hub() { return *game::CommonCanvas::Instance(); }
    static game::FishingPanel& Panel() { return *Hub().fishingPanel; }
    static game::FishingSet* Set() { return Panel().fishingSet.Get(); }
    static Vector2Int HeroCell() { return game::Hero::Instance()->GetPosition(); }
    static int64_t Exp() { return Slot().totalExp; }

    // The Wood Rod in hand, the hero beside the spot, a Slime King met four times with two
    // pets (bonus on), a Bat Queen met and never captured, ten of material 5. The title
    // has no tables yet: the rod gets its row's values here (durability 200, luck 2,
    // fishing 10).
    void SeedSave() {
        WriteSave([](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            game::DrillSaveData rod(kWoodRod);
            rod.uniqueId = 12;
            rod.maxDurability = 200;
            rod.nowDurability = 200.0f;
            rod.drillKisoStatusList = {0, 0, 0, 0, 0, 0, 2, 10};
            rod.calcStatusList = rod.drillKisoStatusList;
            slot.drillSaveList.push_back(rod);
            slot.heroData.activeDrillUniqueIdList = {12, 0, 0};
            slot.heroData.setDrillIndex = 0;
            slot.backVelmoraCavePos = kBeside;
            // Enough to dig his way back west through whatever block the field put there
            // (a bare hand takes half a minute over some of them).
            slot.heroData.kisoStatusList[game::HeroStatusManager::Mining] = 30;
            slot.heroData.kisoStatusList[game::HeroStatusManager::Attack] = 30;
            game::StoneSaveData& king = slot.GetStoneData(kSlimeKing);
            king.destroyAmount = 4;
            king.getAmount = 2;
            king.isKouka = true;
            slot.GetStoneData(kBatQueen).destroyAmount = 1;
            game::SozaiSaveData& m = slot.GetSozaiData(5);
            m.isFirstGot = true;
            m.haveAmount = 10;
        });
    }

    // Pushes the stick east until the hero stands on the ring and the screen is open.
    void WalkOntoTheSpot() {
        ASSERT_EQ(HeroCell(), kBeside);
        engine::Input::FeedPointerDown(1, stick);
        app->game().RunFrames(1);
        engine::Input::FeedPointerMove(1, {stick.x + 100.0f, stick.y});
        ASSERT_TRUE(RunUntil([] { return Shown("FishingPanel"); }, 3));
        engine::Input::FeedPointerUp(1, stick);
        app->game().RunFrames(2);
    }

    // Casts until the pending catch is a fish that will bite (each reel-in and cast draws
    // again from the seeded source).
    void CastForAFish() {
        for (int i = 0; i < 30; ++i) {
            game::FishingSet* set = Set();
            ASSERT_NE(set, nullptr);
            if (set->isFish && set->hitTime < game::FishingSet::NO_BITE && set->ukiShown()) return;
            if (set->ukiShown()) {
                ASSERT_TRUE(Press("FishingButton"));  // reel in empty
            }
            ASSERT_TRUE(Press("FishingButton"));  // cast again
        }
        FAIL() << "no fish in 30 casts";
    }
    void WaitForBite() {
        ASSERT_TRUE(RunUntil([] { return Set() && Set()->hitUkiShown(); }, 7));
    }

    game::RecordingSoundBackend* Sounds() {
        game::SoundManager* s = game::SoundManager::Instance();
        return s ? dynamic_cast<game::RecordingSoundBackend*>(&s->backend()) : nullptr;
    }
};

TEST_F(FishingScenario, CatchLoseCloseCollectionsAndRestart) {
    StartServer();
    SeedSave();
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    std::vector<std::string> lines;
    auto show = game::FieldHooks::Get().showHeroText;
    game::FieldHooks::Get().showHeroText = [&lines, show](const std::string& s) {
        lines.push_back(s);
        if (show) show(s);
    };
    WalkOntoTheSpot();
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    const int power = game::Hero::Instance()->heroStatusManager->currentStatus[game::HeroStatusManager::Fishing];
    EXPECT_EQ(TextOf("FishingPowText"), std::to_string(power));
    EXPECT_EQ(TextOf("FishingTotalCountText"), "0");
    ASSERT_NE(Set(), nullptr);
    EXPECT_TRUE(Set()->ukiShown()) << "the float is cast at once";

    CastForAFish();
    const int fish = Set()->getSozaiNum;
    const auto& list = Panel().status.fishList;
    const size_t image = static_cast<size_t>(std::find(list.begin(), list.end(), fish) - list.begin());
    ASSERT_LT(image, Panel().enableFishImageList.size());
    engine::Image* picture = Panel().enableFishImageList[image].Get();
    EXPECT_TRUE(picture->gameObject()->activeSelf());
    EXPECT_EQ(picture->color, engine::Color::Black()) << "a silhouette until caught";
    WaitForBite();
    EXPECT_FLOAT_EQ(Set()->attentionSize, 2.5f) << "a species never caught";
    EXPECT_TRUE(Shown("AttentionObject"));
    {
        auto shot = Shot("fishing_bite");
        ASSERT_NE(shot, nullptr);
    }
    const int size = Panel().currentFishSize;
    const int64_t gold = Slot().gold;
    const int64_t exp = Exp();
    ASSERT_TRUE(Press("FishingButton"));
    EXPECT_TRUE(Set()->isWait);
    EXPECT_FALSE(Shown("AttentionObject")) << "the mark goes with the bite";
    bool drop = false;
    for (auto& o : engine::World::Get().objects()) {
        if (auto* d = o->IsDestroying() ? nullptr : o->GetComponent<game::DropSozai>()) drop |= d->dropSyurui == 5 && d->sozaiNumber == fish;
    }
    EXPECT_TRUE(drop) << "a fish drop flies to the hero";
    const std::string notice = game::DropSozai::FishText(game::fishing::FishRow(fish)->fishName(), size);
    EXPECT_EQ(Slot().gold, gold + game::fishing::FishGold(size, game::Hero::Instance()->heroStatusManager->fishingGoldRate));
    EXPECT_EQ(Slot().GetFishSaveData(fish).haveAmount, 1);
    EXPECT_EQ(Slot().GetFishSaveData(fish).maxSize, size);
    EXPECT_EQ(Slot().totalFishingCount, 1);
    // Taps while the catch settles do nothing.
    ASSERT_TRUE(Press("FishingButton"));
    EXPECT_FALSE(Set()->ukiShown());
    Run(0.4);
    EXPECT_EQ(Exp(), exp) << "experience comes after half a second";
    Run(0.15);
    EXPECT_GT(Exp(), exp);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Yes! A new record size!"), lines.end());
    const std::string uid = Save().commonSaveData.userID;
    EXPECT_TRUE(RunUntil(
        [this, uid, fish, size] {
            for (const auto& r : server->database().FishRanking(10)) {
                if (r.uid == uid && r.fish == fish && r.fishsize == size) return true;
            }
            return false;
        },
        5));
    EXPECT_EQ(TextOf("FishingCountText"), "1");
    EXPECT_EQ(picture->color, engine::Color::White());
    EXPECT_TRUE(RunUntil(
        [notice] {
            game::HeaderPanel* h = game::CommonCanvas::Instance()->headerPanel.Get();
            game::GetContentShowPanel* n = h ? h->getContentShowPanel.Get() : nullptr;
            if (!n) return false;
            for (auto& c : n->getContents) {
                if (c && c->busy() && c->nameText.value == notice) return true;
            }
            return false;
        },
        3))
        << "the fish's notice names its size: " << notice;
    EXPECT_EQ(TextOf("FishingTotalCountText"), "1");
    ASSERT_TRUE(RunUntil([] { return !Set()->isWait; }, 2));

    // The second bite is lost by waiting: the catch is gone, the counts stay.
    CastForAFish();
    WaitForBite();
    Run(1.8);
    EXPECT_FALSE(Set()->hitUkiShown());
    EXPECT_FALSE(Set()->ukiShown());
    EXPECT_EQ(Slot().totalFishingCount, 1);

    // The fish collection opens over the fishing screen too.
    ASSERT_TRUE(Press("FishingFishListButton"));
    ASSERT_TRUE(Shown("FishSozaiPanel"));
    ASSERT_TRUE(Press("FishSozaiPanelCloseButton"));
    EXPECT_TRUE(Shown("FishingPanel"));

    ASSERT_TRUE(Press("FishingCloseButton"));
    EXPECT_FALSE(Shown("FishingPanel"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
    app->game().RunFrames(1);
    EXPECT_EQ(Any(game::FishingPanel::kSetTemplate), nullptr) << "the fishing set is gone";
    const int64_t goldAfter = Slot().gold;
    // The screen opened as he stepped into the spot's reach; the step ends now. The ring
    // round a spot is cleared whenever the map starts, so the block goes one cell further
    // west, where he digs his way back.
    ASSERT_TRUE(RunUntil([] { return HeroCell() == kRing; }, 1));
    engine::Input::FeedPointerDown(1, stick);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {stick.x - 100.0f, stick.y});
    ASSERT_TRUE(RunUntil([] { return HeroCell() == kBeside && game::Hero::Instance()->GetPosition() == kBeside &&
                                     game::Hero::Instance()->gameObject()->transform().position().x == 16.0f; },
                         30));
    engine::Input::FeedPointerUp(1, stick);
    app->game().RunFrames(2);

    // The fish collection from the status menu.
    ASSERT_TRUE(Press("MenuBarStatusButton"));
    ASSERT_TRUE(Press("StatusFishButton"));
    ASSERT_TRUE(Shown("FishSozaiPanel"));
    app->game().RunFrames(2);
    const std::string row = "FishSozaiContent" + std::to_string(fish);
    EXPECT_EQ(TextOf(row + "Size"), game::fishing::SizeText(size));
    {
        auto shot = Shot("fish_collection");
        ASSERT_NE(shot, nullptr);
    }
    ASSERT_TRUE(Press(row));
    ASSERT_TRUE(Shown("FishDiscPanel"));
    EXPECT_EQ(TextOf("FishDiscAmount"), "x1");
    EXPECT_EQ(TextOf("FishDiscSize"), game::fishing::MaxSizeText(size));
    EXPECT_FALSE(TextOf("FishDiscText").empty());
    ASSERT_TRUE(Press("FishDiscCloseButton"));
    ASSERT_TRUE(Press("FishSozaiPanelCloseButton"));

    // The boss list: the Slime King's two pets and their bonus, the Bat Queen unknown.
    ASSERT_TRUE(Press("StatusBossButton"));
    ASSERT_TRUE(Shown("BossPanel"));
    app->game().RunFrames(2);
    const std::string king = "BossContent" + std::to_string(kSlimeKing);
    const std::string bat = "BossContent" + std::to_string(kBatQueen);
    EXPECT_EQ(TextOf(king + "Amount"), "+ 2");
    EXPECT_EQ(TextOf(king + "Disc"), "Health + 6");
    EXPECT_TRUE(Shown(king + "Toggle"));
    EXPECT_EQ(TextOf(bat + "Disc"), "----??\?----");
    EXPECT_FALSE(Shown(bat + "Toggle"));
    {
        auto shot = Shot("boss_list");
        ASSERT_NE(shot, nullptr);
    }
    const int health = game::Hero::Instance()->heroStatusManager->currentStatus[0];
    ASSERT_TRUE(Press(king + "Toggle"));
    EXPECT_FALSE(Slot().GetStoneData(kSlimeKing).isKouka);
    EXPECT_EQ(game::Hero::Instance()->heroStatusManager->currentStatus[0], health - 6);
    ASSERT_TRUE(Press("BossPanelCloseButton"));
    ASSERT_TRUE(Press("StatusCloseButton"));
    ASSERT_TRUE(RunUntil([] { return !game::CommonCanvas::isSomeThingPanelOpen(); }, 2));

    // The material list: material 5's notice off, one placed in the hero's cell.
    ASSERT_TRUE(Press("MenuBarSozaiButton"));
    ASSERT_TRUE(Shown("SozaiPanel"));
    EXPECT_EQ(TextOf("SozaiContent5Amount"), "x 10");
    ASSERT_TRUE(Press("SozaiContent5"));
    ASSERT_TRUE(Shown("SozaiDiscPanel"));
    EXPECT_EQ(TextOf("SozaiDiscAmount"), "x10");
    ASSERT_TRUE(Press("SozaiDiscToggle"));
    EXPECT_FALSE(Slot().GetSozaiData(5).isShow);
    ASSERT_TRUE(Press("SozaiDiscPutButton"));
    EXPECT_EQ(Slot().GetSozaiData(5).haveAmount, 9);
    EXPECT_EQ(TextOf("SozaiDiscAmount"), "x9");
    EXPECT_EQ(TextOf("SozaiContent5Amount"), "x 9");
    game::StoneParent* cell = game::StoneManager::Instance()->GetParent(kBeside.x, kBeside.y);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->stoneIndexNum, 5);
    ASSERT_TRUE(Press("SozaiDiscPutButton"));
    EXPECT_TRUE(Shown("CautionPanel"));
    EXPECT_EQ(TextOf("CautionText"), game::LocalizationManager::CautionText("素材設置不可"));
    EXPECT_EQ(Slot().GetSozaiData(5).haveAmount, 9) << "a filled cell takes no second block";
    ASSERT_TRUE(Press("CautionCloseButton"));
    ASSERT_TRUE(Press("SozaiDiscCloseButton"));
    ASSERT_TRUE(Press("SozaiPanelCloseButton"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());

    // Quit and start again.
    QuitByBackKey();
    Boot();
    EnterHomeMap();
    EXPECT_EQ(Slot().GetFishSaveData(fish).haveAmount, 1);
    EXPECT_EQ(Slot().GetFishSaveData(fish).maxSize, size);
    EXPECT_EQ(Slot().totalFishingCount, 1);
    EXPECT_EQ(Slot().gold, goldAfter);
    EXPECT_FALSE(Slot().GetStoneData(kSlimeKing).isKouka);
    EXPECT_FALSE(Slot().GetSozaiData(5).isShow);
    EXPECT_EQ(Slot().GetSozaiData(5).haveAmount, 9);
    game::StoneParent* kept = game::StoneManager::Instance()->GetParent(kBeside.x, kBeside.y);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->stoneIndexNum, 5) << "the placed block is part of the stored field";
}

// The bite to the frame: counted from the frame it shows, a tap on frame 104 catches it;
// untapped, it is still there on frame 105 (1.75 s, not above) and lost on frame 106 with
// the stop clip.
TEST_F(FishingScenario, ABiteLastsOneHundredAndFiveFrames) {
    StartServer();
    SeedSave();
    Boot();
    const auto rec = RecordSounds();
    EnterHomeMap();
    WalkOntoTheSpot();
    CastForAFish();
    WaitForBite();  // the bite's own frame is frame 1
    app->game().RunFrames(103);
    ASSERT_TRUE(Set()->hitUkiShown());
    // A catch only as large as the best one so far is no record: no cheer.
    std::vector<std::string> lines;
    game::FieldHooks::Get().showHeroText = [&lines](const std::string& s) { lines.push_back(s); };
    Set()->beforeMaxSize = static_cast<float>(Panel().currentFishSize);
    ASSERT_TRUE(Press("FishingButton"));  // frame 104
    EXPECT_TRUE(Set()->isWait);
    EXPECT_EQ(Slot().totalFishingCount, 1);
    ASSERT_TRUE(RunUntil([] { return !Set()->isWait; }, 2));
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "Yes! A new record size!") == lines.end());

    CastForAFish();
    WaitForBite();
    app->game().RunFrames(104);
    EXPECT_TRUE(Set()->hitUkiShown()) << "frame 105";
    ASSERT_EQ(Sounds(), rec.get());
    const std::string stopClip = Set()->fihingClipList[2];
    ASSERT_FALSE(stopClip.empty());
    const int stops = rec->CountOf(game::SoundChannel::Other, stopClip);
    app->game().RunFrames(1);
    EXPECT_FALSE(Set()->hitUkiShown()) << "frame 106";
    EXPECT_EQ(rec->CountOf(game::SoundChannel::Other, stopClip), stops + 1);
    EXPECT_EQ(Slot().totalFishingCount, 1);
}

// Without the power the spot needs nothing bites and a hint shows every 10 s; a catch
// whose screen is closed while it settles still pays its experience.
TEST_F(FishingScenario, NoPowerNoBiteAndACatchSettlesAfterClosing) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    std::vector<std::string> lines;
    game::FieldHooks::Get().showHeroText = [&lines](const std::string& s) { lines.push_back(s); };
    WalkOntoTheSpot();
    CastForAFish();
    WaitForBite();
    const int64_t exp = Exp();
    ASSERT_TRUE(Press("FishingButton"));
    ASSERT_TRUE(Press("FishingCloseButton"));
    EXPECT_EQ(Any(game::FishingPanel::kSetTemplate) == nullptr || Any(game::FishingPanel::kSetTemplate)->IsDestroying(), true);
    Run(0.6);
    EXPECT_GT(Exp(), exp) << "the catch settled without its screen";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Yes! A new record size!"), 1);

    // A spot without materials brings a fish on every cast (the material draw has
    // nothing to pick).
    game::FishingPointStatus bare = Panel().status;
    bare.sozaiList.clear();
    Panel().PanelInit(bare);
    for (int i = 0; i < 25; ++i) {
        ASSERT_NE(Set(), nullptr);
        EXPECT_TRUE(Set()->isFish) << "cast " << i;
        EXPECT_LT(Set()->hitTime, game::FishingSet::NO_BITE);
        ASSERT_TRUE(Press("FishingButton"));  // reel in
        ASSERT_TRUE(Press("FishingButton"));  // cast
    }
    ASSERT_TRUE(Press("FishingCloseButton"));

    // The spot asks for more power than the hero has.
    game::FishingPointStatus strict = Panel().status;
    strict.minFishPower = 1'000'000;
    lines.clear();
    Panel().PanelInit(strict);
    ASSERT_NE(Set(), nullptr);
    EXPECT_FLOAT_EQ(Set()->hitTime, game::FishingSet::NO_BITE);
    Run(10.05);
    EXPECT_FALSE(Set()->hitUkiShown());
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> hints = {game::LocalizationManager::CautionText("釣り力不足0"),
                                            game::LocalizationManager::CautionText("釣り力不足1"),
                                            game::LocalizationManager::CautionText("釣り力不足2")};
    EXPECT_NE(std::find(hints.begin(), hints.end(), lines[0]), hints.end()) << lines[0];
    Run(10.0);
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace scenario
