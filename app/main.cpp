// Velmora: the game in a window, headless, or rendered to a PNG after some frames
// (--screenshot FILE --frames N). --demo shows the engine's demo scene instead.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/demo/DemoScene.h"
#include "engine/config/Settings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"

int main(int argc, char** argv) {
    auto& settings = engine::Settings::Get();
    std::string error;
    std::vector<std::string> rest = settings.ApplyCommandLine(argc, argv, &error);
    engine::InitLogging(engine::SaveStore::Default().root());
    if (!error.empty()) {
        spdlog::error("{}", error);
        return 2;
    }
    bool demo = false;
    for (auto& a : rest) {
        if (a == "--demo") demo = true;
        else spdlog::warn("unknown option {}", a);
    }

    bool screenshot = !settings.screenshotPath.empty();
    velmora::GameApp::Options options;
    options.display = settings.headless ? velmora::GameApp::Display::Headless
                      : screenshot      ? velmora::GameApp::Display::Software
                                        : velmora::GameApp::Display::Window;
    options.realAudio = options.display == velmora::GameApp::Display::Window;
    velmora::GameApp app(options);
    if (options.display == velmora::GameApp::Display::Window && !app.drawsToWindow()) {
        spdlog::error("no display: run with --screenshot FILE --frames N, or --headless");
        return 1;
    }
    if (demo) {
        demo::RegisterDemoScene(app.game().world());
        app.game().world().LoadSceneImmediate(demo::kSceneName);
    } else {
        app.Boot();
    }

    if (screenshot || settings.headless) {
        int frames = settings.screenshotFrames > 0 ? settings.screenshotFrames : 30;
        app.game().RunFrames(frames);
        if (screenshot && !app.SaveScreenshot(settings.screenshotPath)) return 1;
        if (screenshot) spdlog::info("wrote {} after {} frames", settings.screenshotPath, frames);
        return 0;
    }
    app.game().RunRealtime();
    return 0;
}
