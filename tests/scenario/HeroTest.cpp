// The hero on the real home map: walking with the stick, bumping a stone, a double
// tap, the camera, and his level and hit points kept through a save and a restart.
#include <cmath>
#include <filesystem>

#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "field/hero/DoubleTapDetector.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroBar.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using game::Hero;

class HeroScenario : public Scenario {
protected:
    // A new process starts with no panel open; the quit dialog of an earlier game in this
    // process left the pause flag set.
    void SetUp() override {
        Scenario::SetUp();
        game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    }
    // From the title into the home map, the overlay and the veil gone.
    static engine::Vector3 HeroPos() { return Hero::Instance()->gameObject()->transform().position(); }
    static game::HeroMoveManager& Move() { return *Hero::Instance()->heroMoveManager; }
    // A finger on the field, dragged by (dx, dy) pixels, held for the seconds, lifted.
    void Drag(float dx, float dy, double seconds) {
        const engine::Vector2 at{270, 330};
        engine::Input::FeedPointerDown(1, at);
        app->game().RunFrames(1);
        for (int i = 1; i <= 4; ++i) {
            engine::Input::FeedPointerMove(1, {at.x + dx * i / 4, at.y + dy * i / 4});
            app->game().RunFrames(1);
        }
        ASSERT_TRUE(Hero::Joystick() && Hero::Joystick()->isMoving);
        Run(seconds);
        engine::Input::FeedPointerUp(1, {at.x + dx, at.y + dy});
        app->game().RunFrames(1);
        // He finishes the cell he is on, then stands.
        for (int i = 0; i < 120 && Move().isMoving(); ++i) app->game().RunFrames(1);
        app->game().RunFrames(2);
    }
    void Tap() {
        engine::Input::FeedPointerDown(2, {270, 330});
        app->game().RunFrames(1);
        engine::Input::FeedPointerUp(2, {270, 330});
        app->game().RunFrames(1);
    }
    static int Facing() { return Hero::Instance()->heroImageChanger->stateNumber; }
    static std::vector<engine::Vector2Int> Targets() { return Hero::Instance()->heroAtkManager->targetStoneParentList(); }
};

TEST_F(HeroScenario, WalksTheHomeMapWithTheStickBumpsAStoneAndStepsWithADoubleTap) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot();
    EnterHomeMap();
    ASSERT_NE(Hero::Instance(), nullptr);
    game::StoneManager& sm = *game::StoneManager::Instance();
    // The fresh save's return position: the top of the shaft, stones on either side of it.
    EXPECT_EQ(HeroPos(), (engine::Vector3{100, 513, 0}));
    ASSERT_EQ(sm.GetParent(102, 513)->aliveStatusInt, 1);
    ASSERT_EQ(sm.GetParent(101, 513)->aliveStatusInt, 2);
    EXPECT_EQ(engine::Camera::main()->transform().position(), (engine::Vector3{100.5f, 513.5f, -10}));

    // Right: one cell, then the stone beside the shaft becomes the target.
    Drag(60, 0, 0.4);
    EXPECT_EQ(HeroPos(), (engine::Vector3{101, 513, 0}));
    EXPECT_EQ(Facing(), game::HeroImageChanger::kRight);
    // The target lasted while the stick pushed into it; it goes when the stick is let go.
    EXPECT_TRUE(Targets().empty());
    engine::Input::FeedPointerDown(1, {270, 330});
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {330, 330});
    app->game().RunFrames(10);
    EXPECT_EQ(Targets(), (std::vector<engine::Vector2Int>{{102, 513}}));
    EXPECT_EQ(HeroPos(), (engine::Vector3{101, 513, 0}));
    engine::Input::FeedPointerUp(1, {330, 330});
    app->game().RunFrames(2);

    // Left across the shaft to its other side.
    Drag(-60, 0, 0.6);
    EXPECT_EQ(HeroPos(), (engine::Vector3{99, 513, 0}));
    EXPECT_EQ(Facing(), game::HeroImageChanger::kLeft);

    // Up: the grid ends above the top row; he turns but does not move.
    Drag(0, 60, 0.3);
    EXPECT_EQ(HeroPos(), (engine::Vector3{99, 513, 0}));
    EXPECT_EQ(Facing(), game::HeroImageChanger::kUp);

    // Down the shaft.
    Drag(0, -60, 0.3);
    EXPECT_EQ(HeroPos().x, 99.0f);
    EXPECT_LT(HeroPos().y, 512.5f);
    EXPECT_EQ(HeroPos().y, std::round(HeroPos().y));
    EXPECT_EQ(Facing(), game::HeroImageChanger::kDown);

    // A double tap steps one cell in the facing.
    const float y = HeroPos().y;
    Run(0.5);
    Tap();
    Tap();
    EXPECT_EQ(Hero::Instance()->tapDetector->doubleTaps(), 1);
    for (int i = 0; i < 60 && Move().isMoving(); ++i) app->game().RunFrames(1);
    app->game().RunFrames(2);
    EXPECT_EQ(HeroPos(), (engine::Vector3{99, y - 1, 0}));
    // The camera stands on the hero.
    engine::Vector3 cam = engine::Camera::main()->transform().position();
    EXPECT_EQ(cam, (engine::Vector3{99.5f, y - 0.5f, -10}));
    // The stones around him follow the window as he walked.
    EXPECT_TRUE(sm.GetParent(99, static_cast<int>(y) - 21)->GetMyStone() != nullptr ||
                sm.GetParent(99, static_cast<int>(y) - 21)->aliveStatusInt > 1);
}

TEST_F(HeroScenario, LevelAndHitPointsSurviveASaveAndARestart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.GetNowSaveSlot().totalExp = 2294;
        s.GetNowSaveSlot().heroData.currentHp = 37;
    });
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "after the load" : "after quitting and starting again");
        Boot();
        EnterHomeMap();
        game::HeaderPanel* header = game::CommonCanvas::Instance()->headerPanel.Get();
        EXPECT_EQ(header->heroLevelText.value, "Lv.11");
        EXPECT_EQ(Hero::Instance()->level, 11);
        EXPECT_EQ(Hero::Instance()->heroStatusManager->GetCurrentHp(), 37);
        EXPECT_EQ(header->heroHpText.value, "37/200");
        EXPECT_TRUE(Shown("ExpSlider"));
        // Quit as a player does: the back key, then yes; the save is written on the way out.
        engine::Input::FeedBackKey();
        app->game().RunFrames(2);
        ASSERT_TRUE(Shown("BackHomePanel"));
        ASSERT_TRUE(Press("BackHomeYesButton"));
        ASSERT_TRUE(RunUntil([] { return engine::Device::quitRequested(); }, 5));
        EXPECT_EQ(Save().GetNowSaveSlot().heroData.currentHp, 37);
        EXPECT_EQ(Save().GetNowSaveSlot().totalExp, 2294);
        app.reset();
        engine::Device::ResetForTests();
        game::CommonCanvas::SetSomeThingPanelOpenForTests(false);  // as a new process
    }
}

TEST_F(HeroScenario, TheHealButtonFillsTheHitPointsAndTheBarsFollow) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.GetNowSaveSlot().heroData.currentHp = 37;
        s.GetNowSaveSlot().GetItemData(0).haveAmount = 2;
    });
    Boot();
    EnterHomeMap();
    game::HeaderPanel* header = game::CommonCanvas::Instance()->headerPanel.Get();
    game::HeroStatusManager& status = *Hero::Instance()->heroStatusManager;
    EXPECT_EQ(header->heroHpText.value, "37/200");
    EXPECT_FLOAT_EQ(header->hpSlider->value(), 37.0f / 200.0f);
    EXPECT_FLOAT_EQ(status.hpSlider->value(), 37.0f / 200.0f);
    ASSERT_TRUE(Shown("HeelButton"));
    ASSERT_TRUE(Press("HeelButton"));
    EXPECT_EQ(status.GetCurrentHp(), 200);
    EXPECT_EQ(header->heroHpText.value, "200/200");
    EXPECT_FLOAT_EQ(header->hpSlider->value(), 1.0f);
    EXPECT_EQ(header->heelAmountText.value, "x 1");
    // At full hit points the button uses nothing.
    ASSERT_TRUE(Press("HeelButton"));
    EXPECT_EQ(Save().GetNowSaveSlot().GetItemData(0).haveAmount, 1);
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// The hero on the home map facing each way, drawn by the software renderer (kept under
// screenshots/ in the build folder): the weapon is in front of him only facing right.
TEST_F(HeroScenario, ScreenshotsFacingEachWay) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        // A wooden drill in hand, so that the weapon shows.
        game::DrillSaveData d;
        d.drillTableNumber = 0;
        d.uniqueId = 5;
        d.maxDurability = 50;
        d.nowDurability = 50.0f;
        s.GetNowSaveSlot().drillSaveList.push_back(d);
        s.GetNowSaveSlot().heroData.activeDrillUniqueIdList = {5, 0, 0};
        s.GetNowSaveSlot().heroData.setDrillIndex = 0;
    });
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(out);
    struct Way {
        const char* name;
        float dx, dy;
        int state;
    };
    const Way ways[] = {{"hero_down", 0, -60, 0}, {"hero_left", -60, 0, 3}, {"hero_right", 60, 0, 6}, {"hero_up", 0, 60, 9}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Back to the top of the shaft, then a short push the way he is to face.
        Hero::Instance()->heroMoveManager->SetHeroPos(100, 510);
        app->game().RunFrames(2);
        engine::Input::FeedPointerDown(1, {270, 330});
        app->game().RunFrames(1);
        engine::Input::FeedPointerMove(1, {270 + w.dx, 330 + w.dy});
        app->game().RunFrames(1);
        ASSERT_TRUE(Hero::Joystick() && Hero::Joystick()->isMoving) << engine::EventSystem::Current()->Raycast({270, 330})->name();
        engine::Input::FeedPointerUp(1, {270 + w.dx, 330 + w.dy});
        for (int i = 0; i < 60 && Move().isMoving(); ++i) app->game().RunFrames(1);
        app->game().RunFrames(2);
        ASSERT_EQ(Facing(), w.state);
        ASSERT_NE(Hero::Instance()->heroStatusManager->GetCurrentDrill(), nullptr);
        game::HeroImageChanger& img = *Hero::Instance()->heroImageChanger;
        EXPECT_EQ(img.bukiImage->sortingOrder > img.charaImage->sortingOrder, w.state == 6);
        app->render().RenderFrame();
        const std::string path = (out / (std::string(w.name) + ".png")).string();
        ASSERT_TRUE(app->SaveScreenshot(path));
        auto shot = engine::PixelImage::LoadPng(path);
        ASSERT_NE(shot, nullptr);
        // The hero's own colours stand at the screen's centre, where the camera looks.
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(Hero::Instance()->heroCenterPos->transform().position());
        engine::Color c = shot->GetPixel(static_cast<int>(s.x), shot->height() - 1 - static_cast<int>(s.y));
        EXPECT_GT(c.a, 0.5f);
        EXPECT_NEAR(s.x, 270, 2);
        EXPECT_NEAR(s.y, 480, 2);
    }
}

}  // namespace
}  // namespace scenario
