/*
 * The tests run BannerAdManager in the engine's frame loop and read the outcome from a
 * LocalBanner: how often a load was requested, and whether a banner exists and is visible. The
 * fixture installs the banner and a temporary save store before it creates the manager, then
 * starts on the Title scene. Load() queues a scene change and steps frames, since requests,
 * failures and retries happen only as frames pass. The banner service, the store pointer, the
 * frame hooks and the panel flag are static state, so TearDown puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/ads/BannerAdManager.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/ads/LocalBanner.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"

using namespace game;

namespace {

class BannerAdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameHooks::ResetForTests();
        banner = std::make_shared<engine::LocalBanner>(0.1);
        BannerAdManager::SetDefaultService(banner);
        // The process id keeps test processes that run side by side out of each other's save
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("velmora_banner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<engine::SaveStore>(dir_.string());
        SaveModel::SetStore(store_.get());
        engine::GameObject::Create("SaveModel")->AddComponent<SaveModel>();
        // The numbers are build indexes, which the tests compare with _bannerCreatedInBuildIndex:
        // Load gives 2 and Map12 gives 4.
        for (const auto& [name, index] :
             std::vector<std::pair<std::string, int>>{{"Title", 0}, {"Load", 2}, {"Map0", 3}, {"Map12", 4}}) {
            game.world().RegisterScene(name, index, [] {});
        }
        game.world().LoadSceneImmediate("Title");
        manager = engine::GameObject::Create("BannerAdManager")->AddComponent<BannerAdManager>();
        game.RunFrames(1);
    }
    void TearDown() override {
        // Objects are destroyed while the store is still set; then the raw store pointer is
        // cleared, because store_ dies with the fixture and the static would dangle.
        BannerAdManager::SetDefaultService(nullptr);
        game.world().DestroyAll();
        SaveModel::SetStore(nullptr);
        std::filesystem::remove_all(dir_);
        FrameHooks::ResetForTests();
        CommonCanvas::SetSomeThingPanelOpenForTests(false);
    }
    // The switch happens at the end of the first frame, so a test that needs the new scene to have
    // run must pass at least 2.
    void Load(const std::string& scene, int frames = 1) {
        game.world().LoadScene(scene);
        game.RunFrames(frames);
    }

    engine::Game game;
    std::shared_ptr<engine::LocalBanner> banner;
    BannerAdManager* manager = nullptr;
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store_;
};

TEST_F(BannerAdManagerTest, NoBannerOnTheTitleOneAfterEachSceneChange) {
    Load("Title", 30);
    EXPECT_FALSE(banner->exists());
    EXPECT_EQ(banner->loadRequests(), 0);
    Load("Load", 1);  // the scene switches at the end of this frame
    EXPECT_FALSE(banner->exists());
    game.RunFrames(1);
    EXPECT_TRUE(banner->exists());
    EXPECT_EQ(banner->loadRequests(), 1);
    game.RunFrames(12);
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(manager->_bannerCreatedInBuildIndex, 2);
    Load("Map12", 2);
    EXPECT_EQ(banner->loadRequests(), 2) << "each scene gets its own banner";
    Load("Title", 2);
    EXPECT_FALSE(banner->exists());
}

TEST_F(BannerAdManagerTest, PlayerWithoutAdvertsNeverGetsABanner) {
    // The flag is set before any scene loads, and ShowAd is also called directly, so both ways to
    // a banner are covered.
    SaveModel::Instance()->commonSaveData.isNoAds = true;
    for (const char* scene : {"Load", "Map0", "Map12"}) {
        Load(scene, 20);
        manager->ShowAd();
        EXPECT_FALSE(banner->exists()) << scene;
    }
    EXPECT_EQ(banner->loadRequests(), 0);
}

TEST_F(BannerAdManagerTest, PanelsHideTheBannerAndClosingShowsIt) {
    Load("Map12", 20);
    auto* hub = engine::GameObject::Create("CommonCanvas")->AddComponent<CommonCanvas>();
    game.RunFrames(1);
    ASSERT_TRUE(banner->visible());
    hub->SomeThingPanelOpen();
    EXPECT_FALSE(banner->visible());
    hub->SomeThingPanelClose();
    EXPECT_TRUE(banner->visible());

    // A banner of an earlier scene is made anew when the panel closes.
    hub->SomeThingPanelOpen();
    // Map12 has index 4, so 3 makes the hidden banner look like one from Map0, and closing the
    // panel must request a new one.
    manager->_bannerCreatedInBuildIndex = 3;
    const int before = banner->loadRequests();
    hub->SomeThingPanelClose();
    EXPECT_EQ(banner->loadRequests(), before + 1);
    EXPECT_EQ(manager->_bannerCreatedInBuildIndex, 4);
}

TEST_F(BannerAdManagerTest, FailedLoadsRetryEveryOneAndAHalfSecondsInOneChain) {
    // Requests one and two fail and the third succeeds, so the count must end at 3.
    banner->FailNextLoads(2);
    Load("Map12", 2);
    ASSERT_EQ(banner->loadRequests(), 1);
    game.RunFrames(10);  // the first load fails
    EXPECT_TRUE(manager->retryRunning());
    // Showing and hiding again does not start more chains.
    manager->HideAd();
    manager->ShowAd();
    // 75 frames are 1.25 s at 60 frames per second; the next 20 carry the wait past 90 frames,
    // which is 1.5 s.
    game.RunFrames(75);  // not yet 1.5 s since the failure
    EXPECT_EQ(banner->loadRequests(), 1);
    game.RunFrames(20);  // the second request, which fails again
    EXPECT_EQ(banner->loadRequests(), 2);
    game.RunFrames(100);
    EXPECT_EQ(banner->loadRequests(), 3);
    game.RunFrames(20);
    EXPECT_TRUE(banner->visible());
    EXPECT_FALSE(manager->retryRunning());
    game.RunFrames(200);
    EXPECT_EQ(banner->loadRequests(), 3) << "no retry once loaded";
}

}  // namespace

namespace {
// A scene change while a retry waits must not add a second chain of requests.
TEST_F(BannerAdManagerTest, SceneChangeDuringARetryKeepsOneChain) {
    // More failures than the test can use up, so a successful load never ends the chain.
    banner->FailNextLoads(1000);
    Load("Map12", 40);  // failed once, retry waiting
    Load("Map0", 2);    // new banner, its load fails too
    game.RunFrames(200);
    const int before = banner->loadRequests();
    game.RunFrames(192);  // two retry periods of 1.5 s plus the load time
    // One chain fits at most two requests into these 3.2 s, while a second chain would exceed
    // that; the lower bound shows that retrying has not stopped.
    EXPECT_LE(banner->loadRequests() - before, 2);
    EXPECT_GE(banner->loadRequests() - before, 1);
}
}  // namespace
