#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/demo/DemoScene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Renders the demo with the software renderer (identical pixels on every machine) and
// checks what a person would see.
class DemoScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        demo::RegisterDemoScene(game.world());
        game.world().LoadSceneImmediate(demo::kSceneName);
        game.RunFrames(30);
        // One file per process: ctest runs the tests of this file side by side.
        path = std::filesystem::temp_directory_path() / ("velmora_demo_test_" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(render.SaveScreenshot(path.string()));
        frame = PixelImage::LoadPng(path.string());
        ASSERT_NE(frame, nullptr);
        // Keeps the picture for comparing frames of two builds.
        if (const char* keep = std::getenv("VELMORA_KEEP_SHOTS"); keep && *keep) {
            std::filesystem::copy_file(path, std::string(keep) + "/demo.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    void TearDown() override { std::filesystem::remove(path); }

    // Screen rect (origin bottom-left) to image rows (origin top-left).
    Rect ImageRect(const std::string& name) {
        Rect r = GameObject::Find(name)->GetComponent<RectTransform>()->screenRect();
        return {r.x, static_cast<float>(frame->height()) - (r.y + r.height), r.width, r.height};
    }
    Color At(float x, float y) { return frame->GetPixel(static_cast<int>(x), static_cast<int>(y)); }
    int BrightPixels(const Rect& r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                Color c = frame->GetPixel(x, y);
                if (c.r + c.g + c.b > 2.0f) ++n;
            }
        return n;
    }

    Game game;
    RenderSystem render{game, RenderSystem::MakeBackend(RenderSystem::Mode::Software, 540, 960)};
    UiSystem ui{game};
    TweenSystem tweens{game};
    std::filesystem::path path;
    std::shared_ptr<PixelImage> frame;
};

TEST_F(DemoScreenshotTest, TextsButtonAndListRowsAreVisible) {
    EXPECT_EQ(frame->width(), 540);
    EXPECT_EQ(frame->height(), 960);
    // Both lines of text put light glyph pixels inside their rects; the background does not.
    for (const char* name : {"JapaneseText", "EnglishText"}) {
        Rect r = ImageRect(name);
        EXPECT_GT(BrightPixels(r), 300) << name;
    }
    EXPECT_EQ(BrightPixels(Rect{5, 280, 40, 40}), 0);

    // The button's colour shows at its edge; its label adds white inside.
    Rect b = ImageRect("CountButton");
    Color edge = At(b.x + 6, b.y + 6);
    EXPECT_NEAR(edge.r, 236 / 255.0f, 0.01f);
    EXPECT_NEAR(edge.g, 112 / 255.0f, 0.01f);
    EXPECT_NEAR(edge.b, 64 / 255.0f, 0.01f);
    EXPECT_GT(BrightPixels(b), 100);

    // The first rows of the list are drawn in the row colour, with their labels.
    for (const char* name : {"Row1", "Row2", "Row3"}) {
        Rect r = ImageRect(name);
        Color c = At(r.x + 4, r.y + r.height / 2);
        EXPECT_NEAR(c.r, 48 / 255.0f, 0.01f) << name;
        EXPECT_NEAR(c.b, 84 / 255.0f, 0.01f) << name;
        EXPECT_GT(BrightPixels(r), 50) << name;
    }
    // Row 30 is far below the viewport: clipped away, the ground shows there instead.
    Rect last = ImageRect("Row30");
    EXPECT_GT(last.y, 960.0f);
    Rect list = ImageRect("RowList");
    Color belowList = At(list.x + 4, list.y + list.height + 8);
    EXPECT_FALSE(std::fabs(belowList.r - 48 / 255.0f) < 0.01f && std::fabs(belowList.b - 84 / 255.0f) < 0.01f);
}

TEST_F(DemoScreenshotTest, ClickingTheButtonCountsAndPunches) {
    ASSERT_TRUE(ui.events().ClickByName("CountButton"));
    GameObject* button = GameObject::Find("CountButton");
    float peak = 1.0f;
    for (int i = 0; i < 10; ++i) {
        game.RunFrames(1);
        peak = std::max(peak, button->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.1f);  // the punch
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_TRUE(ui.events().ClickByName("CountButton"));
    auto* label = button->transform().Find("Text")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(label->text, "Clicks: 2");
}

}  // namespace
