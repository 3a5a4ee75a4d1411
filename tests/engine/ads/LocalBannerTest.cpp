#include "engine/ads/LocalBanner.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/runtime/Game.h"

using namespace engine;

namespace {

class LocalBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        banner_.loaded.Add([this] { log_.push_back("loaded"); });
        banner_.loadFailed.Add([this](const std::string& e) { log_.push_back("failed " + e); });
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            game_.RunFrames(1);
            banner_.Poll();
        }
    }
    using Log = std::vector<std::string>;
    Game game_;
    LocalBanner banner_;
    Log log_;
};

}  // namespace

TEST_F(LocalBannerTest, LoadShowHideDestroyAndTheVisibleRect) {
    bool init = false;
    banner_.Initialize([&] { init = true; });
    Run(0.05);
    EXPECT_TRUE(init);

    banner_.Load();  // no banner yet: nothing happens
    Run(0.5);
    EXPECT_TRUE(log_.empty());

    banner_.CreateAnchoredAdaptiveBanner("unit-1");
    banner_.Show();
    banner_.Load();
    EXPECT_FALSE(banner_.visible());  // shown but not loaded: nothing on screen yet
    EXPECT_EQ(banner_.rect().height, 0);
    Run(0.5);
    EXPECT_EQ(log_, (Log{"loaded"}));
    ASSERT_TRUE(banner_.visible());
    const Rect r = banner_.rect();
    EXPECT_EQ(r.y, 0);  // anchored at the bottom, full width
    EXPECT_EQ(r.width, 1080);
    EXPECT_EQ(r.height, LocalBanner::AdaptiveHeight(1080, 1920));

    banner_.Hide();
    EXPECT_FALSE(banner_.visible());
    banner_.Show();
    EXPECT_TRUE(banner_.visible());

    // A load still in flight when the banner is destroyed never reports.
    banner_.Load();
    banner_.Destroy();
    Run(0.5);
    EXPECT_EQ(log_, (Log{"loaded"}));
    EXPECT_FALSE(banner_.exists());
    banner_.Show();
    EXPECT_FALSE(banner_.visible());
}

TEST_F(LocalBannerTest, ScriptedLoadFailuresThenSuccess) {
    banner_.CreateAnchoredAdaptiveBanner("unit-1");
    banner_.FailNextLoads(2, "No fill");
    // The game's pattern: retry after every failure.
    banner_.loadFailed.Add([this](const std::string&) { banner_.Load(); });
    banner_.Load();
    Run(1.0);
    EXPECT_EQ(log_, (Log{"failed No fill", "failed No fill", "loaded"}));
    EXPECT_EQ(banner_.loadRequests(), 3);
    EXPECT_TRUE(banner_.isLoaded());
}

TEST(LocalBannerHeight, AdaptiveHeightFollowsTheScreen) {
    struct Case {
        int w, h, expected;
    };
    const Case cases[] = {
        {320, 480, 50},     // reference width
        {360, 640, 56},     // 360 * 50 / 320
        {1080, 1920, 169},  // wide screen: scaled, under 15 % of the height
        {1080, 800, 120},   // a short screen caps it at 15 %
        {200, 1000, 50},    // never under 50 when the height allows
        {0, 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalBanner::AdaptiveHeight(c.w, c.h), c.expected) << c.w << "x" << c.h;
}
