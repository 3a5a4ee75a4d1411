// Playing, quitting and coming back: the quit dialog, the back key on every screen, and
// the hub in the player's language.
#include <filesystem>
#include <tuple>
#include <vector>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/BackHomePanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/MapNameAnimation.h"
#include "field/travel/WarpMortionPanel.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

struct Cell {
    int stone;
    int alive;
    int light;
    bool operator==(const Cell&) const = default;
};

std::vector<Cell> FieldCells() {
    std::vector<Cell> out;
    for (const game::StoneParent& p : game::StoneManager::Instance()->stoneParents.cells()) {
        out.push_back({p.stoneIndexNum, p.aliveStatusInt, p.colorCount});
    }
    return out;
}

engine::Vector3 HeroAt() { return engine::GameObject::FindWithTag("Hero")->transform().position(); }

game::HeaderPanel& Header() { return *game::CommonCanvas::Instance()->headerPanel.Get(); }

std::vector<game::CloseAction>& BackKeyStack() { return game::AndroidBackKey::Instance()->closeActionList; }

class Return : public Scenario {
protected:
    void StartToMap0() {
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        if (Shown("DouiPanel")) {
            ASSERT_TRUE(Press("AcceptButton"));
            Run(3.1);
            ASSERT_TRUE(Press("NextButton"));
        }
        ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
        Run(1.5);  // the overlay closes and the return position is taken a second after
        // A new account's first visit brings the apology gift's message box.
        if (Shown("CautionPanel")) {
            ASSERT_TRUE(Press("CautionCloseButton"));
        }
    }
};

TEST_F(Return, QuitThroughTheQuitDialogAndStartAgainOnTheFieldHeLeft) {
    StartServer();
    Boot();
    StartToMap0();
    EXPECT_EQ(HeroAt().x, 100.0f);
    EXPECT_EQ(HeroAt().y, 513.0f);
    EXPECT_FALSE(Shown("LoadObject")) << "the start-up cover is gone";
    // The hero cannot dig yet: one stone goes as a dig takes it (emptied, field marked
    // changed), so that the field he leaves is his own.
    game::StoneManager& sm = *game::StoneManager::Instance();
    const int dugX = 100, dugY = 499;
    ASSERT_LE(sm.stoneParents.Get(dugX, dugY)->aliveStatusInt, 1) << "a standing stone under the shaft";
    sm.SetEmpty(dugX, dugY);
    Save().GetNowSaveSlot().isChangeStoneData = true;
    const std::vector<Cell> left = FieldCells();

    // The back key opens the quit dialog over the map; its quit button saves and ends.
    BackKey();
    ASSERT_TRUE(Shown("BackHomePanel"));
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    EXPECT_EQ(TextOf("BackHomeYesButtonText"), "Quit");
    ASSERT_TRUE(Press("BackHomeYesButton"));
    ASSERT_TRUE(RunUntil([this] { return app->game().quitRequested(); }, 5));

    Restart();
    StartToMap0();
    EXPECT_TRUE(game::StoneManager::Instance()->isInited) << "restored, not generated";
    EXPECT_EQ(HeroAt().x, 100.0f);
    EXPECT_EQ(HeroAt().y, 513.0f);
    const std::vector<Cell> again = FieldCells();
    ASSERT_EQ(again.size(), left.size());
    EXPECT_TRUE(again == left) << "the field is the one he left";
    EXPECT_EQ(game::StoneManager::Instance()->stoneParents.Get(dugX, dugY)->aliveStatusInt, 2);
    // Stones stand shown around him, and the header measures from the surface's middle.
    const game::StoneField& field = game::StoneManager::Instance()->stoneParents;
    int shown = 0;
    for (int x = 80; x <= 120; ++x) {
        for (int y = 490; y < 500; ++y) shown += field.Get(x, y)->myStone ? 1 : 0;
    }
    EXPECT_GT(shown, 100) << "the stones near him are drawn";
    EXPECT_EQ(Header().locateText->centerPos, (engine::Vector2Int{100, 500}));
    EXPECT_EQ(Header().locateText->locateText.value, "x:0 z:0");
    for (auto [x, y, line] : {std::tuple{100.0f, 480.0f, "x:0 z:20"}, {90.4f, 500.0f, "x:-10 z:0"}, {130.0f, 13.0f, "x:30 z:487"}}) {
        engine::GameObject::FindWithTag("Hero")->transform().SetPosition({x, y, 0});
        app->game().RunFrames(1);
        EXPECT_EQ(Header().locateText->locateText.value, line);
    }
}

// A gate map is built anew on each trip through the gate; a player who quits before
// breaking a single stone of it finds that same field when he starts again, not another
// one built in its place.
TEST_F(Return, AGateMapLeftAtOnceByTheQuitDialogIsTheSameAfterTheStart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.GetSozaiData(52).haveAmount = 1;  // a Gate Crystal
        slot.backVelmoraCavePos = {77, 252};   // on the gate's ring
    });
    Boot();
    StartToMap0();
    ASSERT_TRUE(RunUntil([] { return Shown("GatePanel"); }, 2));
    ASSERT_TRUE(Press("GateMoveButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(1) && !game::CommonCanvas::Instance()->warpMortionPanel->isUp(); }, 30));
    EXPECT_FALSE(game::StoneManager::Instance()->isInited) << "built anew, not restored";
    const std::vector<Cell> left = FieldCells();

    BackKey();
    ASSERT_TRUE(Shown("BackHomePanel"));
    ASSERT_TRUE(Press("BackHomeYesButton"));
    ASSERT_TRUE(RunUntil([this] { return app->game().quitRequested(); }, 5));
    EXPECT_TRUE(game::SaveModel::Store().FileExists(game::MapSaveModel::MapFileName(1))) << "the quit stored the field";

    Restart();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(1); }, 20));
    EXPECT_TRUE(game::StoneManager::Instance()->isInited) << "restored, not generated";
    const std::vector<Cell> again = FieldCells();
    ASSERT_EQ(again.size(), left.size());
    int differ = 0;
    // The light of an open cell is not stored (it is lit again as he comes by).
    for (size_t i = 0; i < left.size(); ++i) {
        const Cell& a = left[i];
        const Cell& b = again[i];
        differ += a.stone == b.stone && a.alive == b.alive && (a.stone < 0 || a.light == b.light) ? 0 : 1;
    }
    EXPECT_EQ(differ, 0) << "cells of map 1 that are not as he left them";
}

TEST_F(Return, TheBackKeyOnTheTitleAndOnTheUpdatePromptAsksToQuit) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "update prompt" : "title");
        if (offline) {
            NoServer();
        } else {
            StartServer();
        }
        Boot();
        if (offline) {
            ASSERT_TRUE(RunUntil([] { return Shown("StoreKakuninPanel"); }, 15));
        } else {
            ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        }
        BackKey();
        ASSERT_TRUE(Shown("BackHomePanel"));
        EXPECT_EQ(TextOf("BackHomeText"), "Quit the game?\nYour progress is saved automatically.");
        // It stands over the prompt and takes the taps; its cancel button closes it.
        if (offline) {
            EXPECT_FALSE(Press("OpenStoreButton"));
        }
        ASSERT_TRUE(Press("BackHomeNoButton"));
        app->game().RunFrames(1);
        EXPECT_FALSE(Shown("BackHomePanel"));
        EXPECT_TRUE(BackKeyStack().empty());
        // A second press of the back key closes it too.
        BackKey();
        ASSERT_TRUE(Shown("BackHomePanel"));
        BackKey();
        app->game().RunFrames(1);
        EXPECT_FALSE(Shown("BackHomePanel"));
        EXPECT_TRUE(BackKeyStack().empty());
        // And its quit button ends the game from here too.
        BackKey();
        ASSERT_TRUE(Press("BackHomeYesButton"));
        EXPECT_TRUE(RunUntil([this] { return app->game().quitRequested(); }, 2));
        EXPECT_EQ(Scene(), "Title");
        app.reset();
        if (server) {
            server->Stop();
            server.reset();
        }
        engine::Device::ResetForTests();
    }
}

TEST_F(Return, AfterASlotChoiceTheBackKeyStillWorksInTheMap) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("SlotButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("SlotButton"));
    ASSERT_TRUE(Shown("SlotSelectPanel"));
    EXPECT_EQ(BackKeyStack().size(), 1u);
    ASSERT_TRUE(Press("SlotButton0"));
    EXPECT_FALSE(Shown("SlotSelectPanel")) << "closed before the title goes";
    EXPECT_TRUE(BackKeyStack().empty());
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
    Run(1.5);
    BackKey();
    ASSERT_TRUE(Shown("BackHomePanel"));
    EXPECT_EQ(Any("BackHomePanel")->transform().parent()->gameObject(), game::CommonCanvas::Instance()->parentObject.Get());
    BackKey();
    app->game().RunFrames(1);
    EXPECT_FALSE(Shown("BackHomePanel"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
}

// A panel of a scene that was left keeps no hold on the back key.
TEST_F(Return, AnEntryOfAPanelThatIsGoneIsDropped) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("SlotButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("SlotButton"));
    ASSERT_EQ(BackKeyStack().size(), 1u);
    // The title goes away with the dialog still open (a scene change from elsewhere).
    engine::World::Get().LoadScene("Load");
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
    Run(1.5);
    ASSERT_EQ(BackKeyStack().size(), 1u);
    EXPECT_TRUE(BackKeyStack().back().dead());
    BackKey();
    EXPECT_TRUE(Shown("BackHomePanel")) << "the dead entry is dropped and the press goes on";
    EXPECT_EQ(BackKeyStack().size(), 1u);
    EXPECT_FALSE(BackKeyStack().back().dead());
}

// The hub's own labels follow --lang, as main reads it.
TEST_F(Return, TheHubSpeaksThePlayersLanguage) {
    struct Case {
        const char* lang;
        const char* heal;
        const char* close;
        const char* yes;
        const char* loading;
        const char* mapName;
        const char* slot;
    };
    for (Case c : {Case{"en", "Heal", "Close", "Yes", "Loading...", "Home Cave", "Slot 1"},
                   Case{"ja", "回復", "閉じる", "はい", "読み込み中…", "ホーム洞窟", "スロット1"}}) {
        SCOPED_TRACE(c.lang);
        std::string arg0 = "velmora", arg1 = "--lang", arg2 = c.lang;
        char* argv[] = {arg0.data(), arg1.data(), arg2.data()};
        std::string error;
        EXPECT_TRUE(engine::Settings::Get().ApplyCommandLine(3, argv, &error).empty());
        ASSERT_EQ(error, "");
        StartServer();
        WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
        Boot();
        ASSERT_TRUE(RunUntil([] { return ButtonOf("SlotButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("SlotButton"));
        EXPECT_EQ(Any("SlotButton0")->transform().Find("Text")->gameObject()->GetComponent<engine::Text>()->text, c.slot);
        ASSERT_TRUE(Press("SlotButton0"));
        ASSERT_TRUE(RunUntil([] { return Shown("LoadingPanel"); }, 2));
        EXPECT_EQ(TextOf("LoadingText"), c.loading);
        ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
        EXPECT_EQ(TextOf("HeelButtonText"), c.heal);
        EXPECT_EQ(TextOf("CautionCloseButtonText"), c.close);
        EXPECT_EQ(TextOf("YesButtonText"), c.yes);
        // The map-name banner: half a second after entry, and again once the field is ready.
        engine::Ref<game::MapNameAnimation> banner = game::CommonCanvas::Instance()->mapNameAnimation;
        ASSERT_TRUE(banner);
        ASSERT_TRUE(RunUntil([banner] { return banner->isShown(); }, 1));
        EXPECT_EQ(TextOf("MapNameAnimationText"), c.mapName);
        Run(1.2);  // shown again a second after the field is ready
        EXPECT_TRUE(banner->isShown());
        Run(game::MapNameAnimation::kPlaySeconds + 0.1);
        EXPECT_FALSE(banner->isShown()) << "it hides itself after playing";
        EXPECT_EQ(Header().mapNameText.value, c.mapName);
        app.reset();
        server->Stop();
        server.reset();
        std::filesystem::remove_all(dir / "save");
        std::filesystem::create_directories(dir / "save");
    }
}

}  // namespace
}  // namespace scenario
