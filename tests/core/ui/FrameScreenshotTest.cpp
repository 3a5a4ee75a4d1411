/*
 * Builds the real hub, draws it into a 540 x 960 image and checks both the text values and the
 * drawn pixels. SetUp fills the save data, fixes the clock and removes the start-up cover. Each
 * screenshot test then opens what it needs and calls Shot, which returns the saved picture.
 * ImageRect finds a named object in that picture, and the two pixel counters tell whether its text
 * was really drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextColorUtility.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

// Renders the hub with the software renderer (the same pixels on every machine).
class FrameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameHooks::ResetForTests();
        FrameHooks::nowSaveSlot = [this] { return &slot; };
        FrameHooks::commonSaveData = [this] { return &common; };
        // A fixed time, so that the header clock reads 09:05:07 in each run and the picture does
        // not change with the hour.
        FrameHooks::localTime = [] {
            std::tm t{};
            t.tm_hour = 9;
            t.tm_min = 5;
            t.tm_sec = 7;
            return t;
        };
        game.world().RegisterScene("Load", 2, [] {});
        game.world().LoadSceneImmediate("Load");
        auto* loc = engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
        // The strings are loaded before the hub is built; the tests expect Japanese labels such as
        // the one on the yes button.
        ASSERT_TRUE(loc->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", "ja"));
        hub = CommonCanvasBuilder::Build();
        // The start-up cover hides the screen until the load sequence removes it.
        ASSERT_TRUE(hub->loadObject && hub->loadObject->activeSelf());
        ASSERT_TRUE(ResourcesMaster::hooks.destroyLoadObject);
        // Removes the cover through the hook, as the load sequence does. With the cover still up,
        // the screenshots would not show the hub.
        ResourcesMaster::hooks.destroyLoadObject();
        // The header shows both kinds of crystal as one sum: 1200 + 34 appears as 1,234.
        common.crystal = 1200;
        common.freeCrystal = 34;
        slot.gold = 9876543;
        slot.GetItemData(0).haveAmount = 12;
        hub->CommonInit();
        // The hero texts and the map name are set by hand, since no hero or map exists in this
        // scene to supply them.
        hub->headerPanel->heroLevelText.Set("Lv.27");
        hub->headerPanel->heroHpText.Set("1,850 / 2,400");
        hub->headerPanel->ChangeMapName("拠点の洞窟");
        game.RunFrames(70);
    }
    // The hooks set in SetUp capture this, so they are cleared while the fixture still exists.
    void TearDown() override { FrameHooks::ResetForTests(); }

    // Runs two frames so that changes just made reach the screen, then writes a PNG and reads it
    // back, so the checks see the same picture a person can open. Callers must test the result for
    // null before using it.
    std::shared_ptr<engine::PixelImage> Shot(const std::string& name) {
        game.RunFrames(2);
        const std::string path = std::string(VELMORA_BINARY_DIR) + "/screenshots/" + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(render.SaveScreenshot(path));
        return engine::PixelImage::LoadPng(path);
    }
    // Screen rect of a named object in image rows (origin top-left).
    engine::Rect ImageRect(const engine::PixelImage& img, const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        EXPECT_NE(g, nullptr) << name;
        // A missing object fails the check above and gives an empty rect. The pixel counters then
        // return 0 instead of the test crashing here.
        if (!g) return {};
        engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
        // screenRect measures y upwards from the bottom, while image rows run down from the top.
        // In an image 960 high, a rect at y 900 with height 40 starts at row 960 - 940 = 20.
        return {r.x, static_cast<float>(img.height()) - (r.y + r.height), r.width, r.height};
    }
    // Pixels inside r darker than the box face: the glyphs of dark text on a light box.
    int InkPixels(const engine::PixelImage& img, engine::Rect r) {
        int n = 0;
        // Both edges are cut to whole pixels and the end is exclusive: a rect from 20.6 to 30.6
        // covers rows 20 to 29.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                engine::Color c = img.GetPixel(x, y);
                // The three channels are added, so white is 3 and black 0. Below 1.2 counts as ink
                // and above 2.2 as bright; the blended edges of glyphs may fall between the two
                // and count as neither.
                if (c.r + c.g + c.b < 1.2f) ++n;
            }
        return n;
    }
    int BrightPixels(const engine::PixelImage& img, engine::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                engine::Color c = img.GetPixel(x, y);
                if (c.r + c.g + c.b > 2.2f) ++n;
            }
        return n;
    }

    // render and ui are constructed from game, so game must stay declared before them; it is then
    // also destroyed after them.
    engine::Game game;
    engine::RenderSystem render{game, engine::RenderSystem::MakeBackend(engine::RenderSystem::Mode::Software, 540, 960)};
    engine::UiSystem ui{game};
    SaveSlot slot;
    CommonSaveData common;
    CommonCanvas* hub = nullptr;
};

TEST_F(FrameScreenshotTest, HeaderAcrossTheTopWithItsValues) {
    auto img = Shot("frame_header");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(hub->headerPanel->crystalText.value, "1,234");
    EXPECT_EQ(hub->headerPanel->goldText.value, "9,876,543");
    EXPECT_EQ(hub->headerPanel->dayTimeText.value, "09:05:07");
    EXPECT_EQ(hub->headerPanel->heelAmountText.value, "x 12");
    // The header's value and the Text component that is drawn are separate, so both are compared.
    EXPECT_EQ(engine::GameObject::Find("GoldText")->GetComponent<engine::Text>()->text, "9,876,543");
    // White header texts on the dark bar.
    for (const char* name : {"CrystalText", "GoldText", "DayTimeText", "MapNameText"}) {
        // The limit only has to show that glyphs are there; it does not pin their exact shape.
        EXPECT_GT(BrightPixels(*img, ImageRect(*img, name)), 40) << name;
    }
    // The header bar is dark at its top edge, the top of the screen.
    engine::Color bar = img->GetPixel(270, 3);
    EXPECT_LT(bar.r + bar.g + bar.b, 0.8f);
}

TEST_F(FrameScreenshotTest, MessageWindowWithAJapanesePageAndTheYesNoDialog) {
    hub->textWindowPanel->ShowText("こんにちは、勇者さま。\n今日も深く掘りに行きますか？");
    // The answer does not matter here, so the callback is empty; the dialog is opened only to be
    // drawn.
    hub->yesNoPanel->PanelInit([](int) {});
    auto img = Shot("frame_message_yesno");
    ASSERT_NE(img, nullptr);
    EXPECT_GT(InkPixels(*img, ImageRect(*img, "TalkText")), 400) << "the Japanese page is drawn";
    for (const char* name : {"YesButtonText", "NoButtonText"}) {
        EXPECT_GT(BrightPixels(*img, ImageRect(*img, name)), 60) << name;
    }
    EXPECT_EQ(engine::GameObject::Find("YesButtonText")->GetComponent<engine::Text>()->text, "はい");
    // The field behind is dimmed: the header's top edge is darker than without the window.
    engine::Color dimmed = img->GetPixel(270, 3);
    // The same pixel is allowed up to 0.8 in the header test; the lower limit here is what shows
    // the dimming.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.6f);
}

TEST_F(FrameScreenshotTest, QuitConfirmationCentredOverADim) {
    AndroidBackKey* key = engine::GameObject::Create("AndroidBackKey")->AddComponent<AndroidBackKey>();
    game.RunFrames(1);
    key->PressBackKey();
    auto img = Shot("frame_quit");
    ASSERT_NE(img, nullptr);
    engine::Rect box = ImageRect(*img, "BackHomeBox");
    // 270 and 480 are half of the 540 x 960 image, with two pixels allowed for rounding.
    EXPECT_NEAR(box.x + box.width / 2, 270.0f, 2.0f);
    EXPECT_NEAR(box.y + box.height / 2, 480.0f, 2.0f);
    EXPECT_GT(InkPixels(*img, ImageRect(*img, "BackHomeText")), 300);
}

TEST_F(FrameScreenshotTest, GuidePagesCloseByBackKeyBeforeTheGuide) {
    AndroidBackKey* key = engine::GameObject::Create("AndroidBackKey")->AddComponent<AndroidBackKey>();
    game.RunFrames(1);
    hub->CreateDiscriptionPanel();
    game.RunFrames(1);
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    // Invokes the click handler directly, so no pointer position is involved in opening the page.
    engine::GameObject::Find("DiscriptionButton1")->GetComponent<engine::Button>()->onClick.Invoke();
    auto img = Shot("frame_guide_page");
    ASSERT_NE(img, nullptr);
    EXPECT_GT(InkPixels(*img, ImageRect(*img, "DiscriptionContentText1")), 200);
    // Back closes the panel opened last. The first press must remove the page alone, and the
    // panel-open flag stays true because the guide is still up; the second press removes the guide
    // and clears the flag. A frame runs after each press so that the removal is done before Find
    // looks.
    key->PressBackKey();  // the page
    game.RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("DiscriptionContent1"), nullptr);
    EXPECT_NE(engine::GameObject::Find("DiscriptionsPanel"), nullptr);
    EXPECT_TRUE(CommonCanvas::isSomeThingPanelOpen());
    key->PressBackKey();  // the guide
    game.RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("DiscriptionsPanel"), nullptr);
    EXPECT_FALSE(CommonCanvas::isSomeThingPanelOpen());
    // Each closed panel must also take its action off the list; a leftover entry would make a
    // later back press act on a panel that is gone.
    EXPECT_TRUE(key->closeActionList.empty());
}

TEST(TextColorUtilityTest, WrapsInAColourTag) {
    EXPECT_EQ(TextColorUtility::ApplyColor("Fire+3", "#FFA500"), "<color=#FFA500>Fire+3</color>");
}

}  // namespace
}  // namespace game
