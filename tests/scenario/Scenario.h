#pragma once
// Plays the real game headless: a fresh save folder, the local game server on a
// loopback port in this process, the fake 60 fps clock, and buttons pressed by name.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "core/audio/SoundBackend.h"
#include "core/audio/SoundManager.h"
#include "core/save/SaveModel.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/game-server/GameServer.h"

namespace scenario {

// The map's scene is active and its field is ready.
bool InMap(int mapNumber);

class Scenario : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<devserver::GameServer> server;
    std::unique_ptr<velmora::GameApp> app;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velmora-scenario-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "save");
        auto& s = engine::Settings::Get();
        s.saveDir = (dir / "save").string();
        s.lang = "en";
        s.seed = 1234;
        s.allowLoopbackHttp = true;
        engine::SaveStore::SetDefaultRoot(s.saveDir);
        engine::Device::ResetForTests();
    }

    void TearDown() override {
        app.reset();
        game::SoundManager::SetDefaultBackend(nullptr);
        if (server) server->Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void StartServer(int version = 29) {
        devserver::GameServerOptions o;
        o.dbPath = (dir / "server.db").string();
        o.version = version;
        server = std::make_unique<devserver::GameServer>(o);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        engine::Settings::Get().serverUrl = "http://127.0.0.1:" + std::to_string(server->port());
    }
    // A port nothing listens on.
    void NoServer() { engine::Settings::Get().serverUrl = "http://127.0.0.1:9"; }

    // The game as main() makes it: the app with its own wiring, then the title.
    void Boot(velmora::GameApp::Options o) {
        app = std::make_unique<velmora::GameApp>(o);
        app->Boot();
    }
    void Boot(velmora::GameApp::Display display = velmora::GameApp::Display::Headless) {
        velmora::GameApp::Options o;
        o.display = display;
        Boot(o);
    }
    // The player ends the game and starts it again: a new process has a fresh device
    // state (no quit requested) and the same save folder.
    void Restart() {
        app.reset();
        engine::Device::ResetForTests();
        Boot();
    }

    // Runs frames until the condition holds or the seconds of game time run out. While a
    // request to the server is under way the fake clock waits for it in real time (a
    // loaded machine answers slower than 60 frames of fake time), up to 30 s.
    bool RunUntil(const std::function<bool()>& cond, double seconds) {
        int frames = static_cast<int>(seconds * 60);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int i = 0; i < frames;) {
            if (cond()) return true;
            bool waiting = engine::Http::activeCount() > 0;
            app->game().RunFrames(1);
            if (waiting && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                ++i;
            }
        }
        return cond();
    }
    void Run(double seconds) { app->game().Advance(seconds); }

    static std::string Scene() { return engine::World::Get().activeSceneName(); }
    // The back key (Escape) goes down, as the device reports it.
    void BackKey() {
        engine::Input::FeedBackKey();
        app->game().RunFrames(1);
    }

    // Any object of that name, shown or hidden.
    static engine::GameObject* Any(const std::string& name) {
        for (auto& o : engine::World::Get().objects()) {
            if (o->name() == name && !o->IsDestroying()) return o.get();
        }
        return nullptr;
    }
    static bool Shown(const std::string& name) {
        engine::GameObject* g = Any(name);
        return g && g->activeInHierarchy();
    }
    static engine::Button* ButtonOf(const std::string& name) {
        engine::GameObject* g = Any(name);
        return g ? g->GetComponent<engine::Button>() : nullptr;
    }
    static std::string TextOf(const std::string& name) {
        engine::GameObject* g = Any(name);
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        return t ? t->plainText() : std::string("<no text " + name + ">");
    }
    // Presses like a finger: fails when the button is hidden, covered or disabled.
    bool Press(const std::string& name) {
        bool ok = app->events().ClickByName(name);
        app->game().RunFrames(1);
        return ok;
    }

    static game::SaveModel& Save() { return *game::SaveModel::Instance(); }

    // From now on the game's sounds go to a recorder (the playing manager's and those of
    // managers made later) instead of the engine's audio.
    static std::shared_ptr<game::RecordingSoundBackend> RecordSounds() {
        auto rec = std::make_shared<game::RecordingSoundBackend>();
        game::SoundManager::SetDefaultBackend(rec);
        return rec;
    }

    // From the title (the terms already accepted) into the home map, its field ready.
    void EnterHomeMap() {
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
        Run(1.5);
    }
    // A finger held on a control for the seconds (the long-press confirmations).
    bool Hold(const std::string& name, double seconds) {
        engine::GameObject* g = Any(name);
        if (!g || !g->activeInHierarchy()) return false;
        engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
        const engine::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        app->events().PointerDown(7, c);
        Run(seconds);
        app->events().PointerUp(7, c);
        app->game().RunFrames(1);
        return true;
    }

    // Quits as a player does: the back key, then yes; the app is gone afterwards.
    void QuitByBackKey();
    // Renders a frame and keeps it as screenshots/<name>.png in the build folder; the
    // picture read back (null when it could not be written).
    std::shared_ptr<engine::PixelImage> Shot(const std::string& name) {
        std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        std::string path = (out / (name + ".png")).string();
        app->render().RenderFrame();
        EXPECT_TRUE(app->SaveScreenshot(path));
        return engine::PixelImage::LoadPng(path);
    }
    // The element's centre in image rows (origin top-left).
    static engine::Color CentreOf(const engine::PixelImage& img, const std::string& name) {
        engine::Rect r = Any(name)->GetComponent<engine::RectTransform>()->screenRect();
        int x = static_cast<int>(r.x + r.width / 2);
        int y = img.height() - 1 - static_cast<int>(r.y + r.height / 2);
        return img.GetPixel(x, y);
    }

    // Share of the element's pixels near the colour (in a shot of the screen).
    static float Share(const engine::PixelImage& img, const std::string& name, engine::Color c) {
        engine::Rect r = Any(name)->GetComponent<engine::RectTransform>()->screenRect();
        int n = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
                engine::Color p = img.GetPixel(x, img.height() - 1 - y);
                ++all;
                n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.25f ? 1 : 0;
            }
        }
        return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
    }

    // Writes a save document into the save folder before the game starts.
    void WriteSave(const std::function<void(game::SaveModel&)>& edit);
};

}  // namespace scenario
