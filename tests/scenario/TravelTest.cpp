// Travel through the real game: the gate to map 1 for a Gate Crystal, death by the
// hero's damage intake with a revive and an acceptance, home with the present, the camp
// with its how-to page and warp list, a jump, and what a restart finds; then the app
// ended under the death panel.
#include <filesystem>

#include "core/save/MapSaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "field/travel/HeroDeadPanel.h"
#include "field/travel/WarpMortionPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using game::Hero;

bool InMap(int n) {
    return engine::World::Get().activeSceneName() == "Map" + std::to_string(n) && game::StoneManager::Instance() &&
           game::StoneManager::Instance()->isStoneInited;
}
bool VeilUp() { return game::CommonCanvas::Instance()->warpMortionPanel->isUp(); }

class TravelScenario : public Scenario {
protected:
    void EnterFromTitle(int map) {
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton") && ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        ASSERT_TRUE(RunUntil([map] { return InMap(map); }, 30));
        ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
    }
    // The hero set on a cell (as a jump would), then a few physics steps.
    void PutHero(int x, int y) {
        Hero::Instance()->heroMoveManager->SetHeroPos(static_cast<float>(x), static_cast<float>(y));
        app->game().RunFrames(3);
    }
    // Holds a finger on the control for the seconds, then lifts it.
    void Hold(const std::string& name, double seconds) {
        engine::GameObject* g = Any(name);
        ASSERT_NE(g, nullptr) << name;
        engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
        engine::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        app->events().PointerDown(7, c);
        Run(seconds);
        app->events().PointerUp(7, c);
        app->game().RunFrames(1);
    }
    void Kill() {
        Hero::Instance()->heroStatusManager->AddDamage(10000000);
        app->game().RunFrames(1);
    }
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    void Quit() {
        engine::Input::FeedBackKey();
        app->game().RunFrames(2);
        ASSERT_TRUE(Shown("BackHomePanel"));
        ASSERT_TRUE(Press("BackHomeYesButton"));
        ASSERT_TRUE(RunUntil([] { return engine::Device::quitRequested(); }, 5));
        app.reset();
        engine::Device::ResetForTests();
    }
};

TEST_F(TravelScenario, GateDeathCampWarpAndRestart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.crystal = 1;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.GetSozaiData(52).haveAmount = 3;  // Gate Crystals
        slot.GetSozaiData(50).haveAmount = 4;  // Energy Cores
        slot.warpSaveDataList.emplace_back(0, engine::Vector2Int{100, 400});
        slot.warpSaveDataList.back().pointName = "Deep";
        slot.backVelmoraCavePos = {77, 252};  // on the gate's ring
    });
    Boot();
    EnterFromTitle(0);
    EXPECT_EQ(Hero::Instance()->gameObject()->transform().position(), (engine::Vector3{77, 252, 0}));
    // Entering on the ring, he finds the gate open once the veil is down; once only.
    ASSERT_TRUE(RunUntil([] { return Shown("GatePanel"); }, 0.5));
    ASSERT_TRUE(Press("GateCloseButton"));
    Run(1.0);
    EXPECT_FALSE(Shown("GatePanel")) << "standing on, it does not reopen";

    // Step off the ring and back on: the gate opens with destination 1 of 1.
    PutHero(77, 258);
    PutHero(77, 252);
    ASSERT_TRUE(Shown("GatePanel"));
    EXPECT_EQ(TextOf("GateIndexText"), "1/1");
    EXPECT_EQ(TextOf("GateAmountText"), "(3)");
    ASSERT_TRUE(Press("GateMoveButton"));
    EXPECT_TRUE(VeilUp());
    EXPECT_FALSE(Press("GateCloseButton")) << "the veil takes every touch";
    ASSERT_TRUE(RunUntil([] { return InMap(1); }, 30));
    EXPECT_EQ(Slot().GetSozaiData(52).haveAmount, 2);
    EXPECT_EQ(Slot().useGateAmount, 1);
    EXPECT_EQ(Slot().currentMapNumber, 1);
    ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
    EXPECT_FALSE(Shown("GatePanel"));

    // Death by the damage intake, and a revive for the one crystal. Map 1's stored field
    // goes at once; the revive stores the field again.
    auto map1Stored = [] { return game::SaveModel::Store().FileExists(game::MapSaveModel::MapFileName(1)); };
    Slot().isChangeStoneData = true;
    game::CommonCanvas::Instance()->SaveStoneData();
    ASSERT_TRUE(RunUntil(map1Stored, 2));
    Kill();
    ASSERT_TRUE(Shown("HeroDeadPanel"));
    EXPECT_TRUE(Slot().isDeading);
    EXPECT_FALSE(map1Stored());
    EXPECT_EQ(TextOf("RevivalValueText"), "x 1");
    EXPECT_TRUE(game::CommonCanvas::isSomeThingPanelOpen());
    engine::Input::FeedBackKey();
    app->game().RunFrames(2);
    EXPECT_TRUE(Shown("HeroDeadPanel")) << "the back key does nothing here";
    EXPECT_FALSE(Shown("BackHomePanel"));
    ASSERT_TRUE(Press("RevivalButton"));
    EXPECT_FALSE(Shown("HeroDeadPanel"));
    EXPECT_EQ(Save().commonSaveData.GetCrystalAmount(), 0);
    EXPECT_FALSE(Slot().isDeading);
    EXPECT_EQ(Hero::Instance()->heroStatusManager->GetCurrentHp(), Hero::Instance()->heroStatusManager->maxHp);
    EXPECT_TRUE(RunUntil(map1Stored, 2)) << "the revive stores the field deleted at death";

    // Past the revive's invincibility: die again; without crystals the revive opens the
    // crystal shop over the death panel.
    Run(2.5);
    Kill();
    ASSERT_TRUE(Shown("HeroDeadPanel"));
    ASSERT_TRUE(Press("RevivalButton"));
    EXPECT_TRUE(Shown("HeroDeadPanel"));
    EXPECT_TRUE(Shown("KakinShopPanel"));
    ASSERT_TRUE(Press("KakinShopCloseButton"));
    game::HeroDeadPanel* dead = game::CommonCanvas::Instance()->heroDeadPanel.Get();
    ASSERT_EQ(dead->presentSyurui, game::HeroDeadPanel::SOZAI);
    ASSERT_EQ(dead->presentNum, 50) << "level 1's present: an Energy Core";
    const int cores = Slot().GetSozaiData(50).haveAmount + dead->presentAmount;
    EXPECT_FALSE(map1Stored());
    Hold("HeroDeadAcceptButton", 1.2);
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 30));
    EXPECT_TRUE(map1Stored()) << "accepting stores map 1's field as it was at death";
    EXPECT_FALSE(Shown("HeroDeadPanel"));
    EXPECT_EQ(Slot().heroDeadCount, 1);
    EXPECT_EQ(Slot().GetSozaiData(50).haveAmount, cores);
    EXPECT_EQ(Hero::Instance()->level, 1);
    EXPECT_EQ(Slot().currentMapNumber, 0);
    ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
    // Home is the field he left for the gate, and he is back on the gate's ring, where
    // the gate opens once the veil is down.
    EXPECT_TRUE(game::StoneManager::Instance()->isInited) << "the home field is restored, not built anew";
    ASSERT_TRUE(RunUntil([] { return Shown("GatePanel"); }, 0.5));
    ASSERT_TRUE(Press("GateCloseButton"));

    // The camp: the how-to page on the account's first camp, then the warp list over it.
    PutHero(60, 502);
    ASSERT_TRUE(Shown("CampPanel"));
    EXPECT_TRUE(Shown("HowToPanel"));
    EXPECT_TRUE(Save().commonSaveData.isReadHowToPlay);
    ASSERT_TRUE(Press("HowToCloseButton"));
    ASSERT_TRUE(Press("CampWarpButton"));
    ASSERT_TRUE(Shown("WarpSelectPanel"));
    EXPECT_EQ(TextOf("WarpAmountText"), "x " + std::to_string(cores));
    EXPECT_EQ(TextOf("WarpRowPosText0"), "x: 0 z: 100");
    ASSERT_TRUE(Press("WarpRowJumpButton0"));
    EXPECT_EQ(Slot().GetSozaiData(50).haveAmount, cores - 1);
    ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
    EXPECT_EQ(Hero::Instance()->gameObject()->transform().position(), (engine::Vector3{100, 400, 0}));
    EXPECT_FALSE(Shown("WarpSelectPanel"));
    EXPECT_FALSE(Shown("CampPanel"));
    EXPECT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
    Run(0.5);
    EXPECT_FALSE(Shown("WarpSelectPanel")) << "the marker he landed on does not reopen the list";

    // Quit with the back key and start again.
    Quit();
    Boot();
    EnterFromTitle(0);
    EXPECT_EQ(Slot().heroDeadCount, 1);
    EXPECT_EQ(Slot().GetSozaiData(50).haveAmount, cores - 1);
    EXPECT_EQ(Slot().GetSozaiData(52).haveAmount, 2);
    EXPECT_EQ(Save().commonSaveData.GetCrystalAmount(), 0);
    EXPECT_TRUE(Save().commonSaveData.isReadHowToPlay);
    EXPECT_FALSE(Slot().isDeading);

    // The app ends under the death panel: the next start applies the penalty on map 0.
    Hero::Instance()->AddHeroExp(2294);
    ASSERT_GT(Hero::Instance()->level, 1);
    Kill();
    ASSERT_TRUE(Shown("HeroDeadPanel"));
    app->game().RunFrames(3);
    app.reset();
    engine::Device::ResetForTests();
    Boot();
    EnterFromTitle(0);
    EXPECT_EQ(Hero::Instance()->level, 1);
    EXPECT_EQ(Slot().totalExp, 0);
    EXPECT_FALSE(Slot().isDeading);
    EXPECT_EQ(Slot().heroDeadCount, 1) << "a death left open is not counted";
    EXPECT_FALSE(Shown("HeroDeadPanel"));
}

}  // namespace
}  // namespace scenario


namespace scenario {
namespace {

// Software-rendered pictures of the gate panel, the death panel with its five-times
// highlight, and the warp list over the camp (kept under screenshots/ in the build).
class TravelScreens : public TravelScenario {};

TEST_F(TravelScreens, GatePanelDeathPanelWithHighlightAndWarpListOverCamp) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.isReadHowToPlay = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.GetSozaiData(52).haveAmount = 3;
        slot.GetSozaiData(50).haveAmount = 5;
        slot.warpSaveDataList.emplace_back(0, engine::Vector2Int{100, 400});
        slot.warpSaveDataList.back().pointName = "Deep shaft";
        slot.warpSaveDataList.emplace_back(0, engine::Vector2Int{30, 200});
        slot.warpSaveDataList.back().pointName = "West vein";
        slot.warpSaveDataList.back().isRock = false;
        slot.backVelmoraCavePos = {77, 252};
    });
    Boot(velmora::GameApp::Display::Software);
    EnterFromTitle(0);

    // On the ring as the veil lifts: the gate is open.
    ASSERT_TRUE(RunUntil([] { return Shown("GatePanel"); }, 0.5));
    auto gate = Shot("travel_gate_panel");
    ASSERT_TRUE(gate);
    // The move button is lit (crystals held), the gate's picture is drawn.
    engine::Color move = CentreOf(*gate, "GateMoveButton");
    EXPECT_GT(move.g, move.r);
    EXPECT_GT(CentreOf(*gate, "GateMapImage").a, 0.0f);
    ASSERT_TRUE(Press("GateCloseButton"));

    Kill();
    ASSERT_TRUE(Shown("HeroDeadPanel"));
    game::HeroDeadPanel* dead = game::CommonCanvas::Instance()->heroDeadPanel.Get();
    // Draws until one pays five times, as one death in ten does.
    for (int i = 0; i < 200 && !dead->gekiatuBG->activeSelf(); ++i) dead->DecidePresent();
    ASSERT_TRUE(dead->gekiatuBG->activeSelf());
    EXPECT_EQ(TextOf("PresentAmountText"), "x5");
    auto death = Shot("travel_death_panel_x5");
    ASSERT_TRUE(death);
    // A ray of the golden highlight, left of the present.
    engine::Rect g = Any("GekiatuBG")->GetComponent<engine::RectTransform>()->screenRect();
    engine::Color glow = death->GetPixel(static_cast<int>(g.x + g.width * 0.28f), death->height() - 1 - static_cast<int>(g.y + g.height / 2));
    EXPECT_GT(glow.r - glow.b, 0.3f) << "the golden highlight behind the present, not the pale panel";
    ASSERT_TRUE(Press("RevivalButton"));  // no crystals: the crystal shop
    ASSERT_TRUE(Press("KakinShopCloseButton"));
    Hold("HeroDeadAcceptButton", 1.2);
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 30));
    ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));

    PutHero(60, 502);
    ASSERT_TRUE(Shown("CampPanel"));
    ASSERT_TRUE(Press("CampWarpButton"));
    ASSERT_TRUE(Shown("WarpSelectPanel"));
    app->game().RunFrames(2);
    auto list = Shot("travel_warp_list_over_camp");
    ASSERT_TRUE(list);
    EXPECT_TRUE(Shown("WarpRowDeleteButton1")) << "the unlocked point can be deleted";
    EXPECT_FALSE(Shown("WarpRowDeleteButton0"));
}

}  // namespace
}  // namespace scenario
