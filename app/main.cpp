// Velmora: the game in a window, headless, or rendered to a PNG after some frames
// (--screenshot FILE --frames N). --demo shows the engine's demo scene instead.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/demo/DemoScene.h"
#include "engine/config/Settings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"

namespace {

// The default of 30 frames named here is the fallback written in main; keep the two equal.
constexpr const char* kUsage =
    "Usage: velmora [options]\n"
    "\n"
    "Velmora, the mining RPG. Without options it opens the game in a window.\n"
    "\n"
    "Options:\n"
    "  --screenshot FILE   render with the software renderer and write the last frame as PNG\n"
    "  --frames N          frames to run with --screenshot or --headless (default 30)\n"
    "  --headless          run without a window or sound device\n"
    "  --server URL        the game server (default: serverUrl of the data folder's settings.json)\n"
    "  --allow-loopback-http  allow plain http to 127.0.0.1 (development)\n"
    "  --data-dir DIR      the staged data folder (its settings.json is read too)\n"
    "  --save-dir DIR      the folder of the save files\n"
    "  --lang ja|en        the language, instead of the system's\n"
    "  --seed N            seed of the random source\n"
    "  --demo              the engine's demo scene instead of the game\n"
    "  -h, --help          print this help and exit\n";

// A null argument is swapped for an empty text first, because a std::string must not be built from
// a null pointer.
bool IsHelp(const char* a) {
    const std::string s = a ? a : "";
    return s == "--help" || s == "-h";
}

}  // namespace

int main(int argc, char** argv) {
    // Help is looked for before anything else is set up, so it works beside wrong options too. It
    // goes to stdout with exit code 0.
    for (int i = 1; i < argc; ++i) {
        if (IsHelp(argv[i])) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    auto& settings = engine::Settings::Get();
    std::string error;
    std::vector<std::string> rest = settings.ApplyCommandLine(argc, argv, &error);
    // Logging starts after the command line is read, since that can name the save folder, and
    // before the error is reported, so that the message reaches the log.
    engine::InitLogging(engine::SaveStore::Default().root());
    if (!error.empty()) {
        spdlog::error("{}", error);
        std::fputs("Try 'velmora --help'.\n", stderr);
        return 2;
    }
    bool demo = false;
    // Of the arguments the settings leave over, only --demo is known; any other ends the run with
    // code 2, as a bad option value does.
    for (auto& a : rest) {
        if (a == "--demo") {
            demo = true;
        } else {
            spdlog::error("unknown option {}", a);
            std::fputs("Try 'velmora --help'.\n", stderr);
            return 2;
        }
    }

    bool screenshot = !settings.screenshotPath.empty();
    velmora::GameApp::Options options;
    // --headless wins over --screenshot when both are given.
    options.display = settings.headless ? velmora::GameApp::Display::Headless
                      : screenshot      ? velmora::GameApp::Display::Software
                                        : velmora::GameApp::Display::Window;
    // Only a window run asks for a sound device.
    options.realAudio = options.display == velmora::GameApp::Display::Window;
    velmora::GameApp app(options);
    // Whether a window can be drawn to is known only once the app has made its render backend, so
    // the test comes after construction.
    if (options.display == velmora::GameApp::Display::Window && !app.drawsToWindow()) {
        spdlog::error("no display: run with --screenshot FILE --frames N, or --headless");
        return 1;
    }
    // The demo skips Boot, so the title and the maps are not registered in its world.
    if (demo) {
        demo::RegisterDemoScene(app.game().world());
        app.game().world().LoadSceneImmediate(demo::kSceneName);
    } else {
        app.Boot();
    }

    if (screenshot || settings.headless) {
        // Zero or a negative count falls back to 30 frames.
        int frames = settings.screenshotFrames > 0 ? settings.screenshotFrames : 30;
        app.game().RunFrames(frames);
        if (screenshot && !app.SaveScreenshot(settings.screenshotPath)) return 1;
        if (screenshot) spdlog::info("wrote {} after {} frames", settings.screenshotPath, frames);
        return 0;
    }
    // Only a window run gets here; the other two displays have returned above.
    app.game().RunRealtime();
    return 0;
}
