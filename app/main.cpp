// Velmora: starts the demo scene in a window, headless, or renders it to a PNG
// (--screenshot FILE --frames N).
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>

#include "app/demo/DemoScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/config/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

int main(int argc, char** argv) {
    engine::InitLogging("");
    auto& settings = engine::Settings::Get();
    std::string error;
    auto rest = settings.ApplyCommandLine(argc, argv, &error);
    if (!error.empty()) {
        spdlog::error("{}", error);
        return 2;
    }
    for (auto& a : rest) spdlog::warn("unknown option {}", a);
    engine::SpriteLibrary::SetRoot(settings.dataDir);

    bool screenshot = !settings.screenshotPath.empty();
    auto mode = settings.headless ? engine::RenderSystem::Mode::Headless
                : screenshot      ? engine::RenderSystem::Mode::Software
                                  : engine::RenderSystem::Mode::Window;
    engine::Game game;
    engine::RenderSystem render(game, engine::RenderSystem::MakeBackend(mode, 540, 960));
    if (mode == engine::RenderSystem::Mode::Window && !render.backend().draws()) {
        spdlog::error("no display: run with --screenshot FILE --frames N, or --headless");
        return 1;
    }
    engine::UiSystem ui(game);
    engine::TweenSystem tweens(game);
    engine::Input input(game, mode == engine::RenderSystem::Mode::Window);
    std::unique_ptr<engine::AudioBackend> sound;
    if (!screenshot && !settings.headless) sound = engine::MixerAudioBackend::Open(settings.dataDir);
    engine::Audio audio(std::move(sound));

    demo::RegisterDemoScene(game.world());
    game.world().LoadSceneImmediate(demo::kSceneName);

    if (screenshot || settings.headless) {
        int frames = settings.screenshotFrames > 0 ? settings.screenshotFrames : 30;
        game.RunFrames(frames);
        if (screenshot && !render.SaveScreenshot(settings.screenshotPath)) return 1;
        if (screenshot) spdlog::info("wrote {} after {} frames", settings.screenshotPath, frames);
        return 0;
    }
    game.RunRealtime();
    return 0;
}
