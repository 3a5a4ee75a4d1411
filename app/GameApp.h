#pragma once
// The whole game on the engine: systems of the frame loop, the scenes, and the wiring
// between modules. main() runs one in a window; scenario tests run one headless.
#include <memory>
#include <string>

#include "engine/runtime/Game.h"

namespace engine {
class RenderSystem;
class UiSystem;
class TweenSystem;
class Input;
class Audio;
class LocalBanner;
class EventSystem;
}  // namespace engine

namespace velmora {

class GameApp {
public:
    enum class Display {
        Window,
        Software,
        Headless
    };
    struct Options {
        Display display = Display::Headless;
        int width = 540;
        int height = 960;
        bool realAudio = false;
    };

    explicit GameApp(Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Registers the scenes and enters the title.
    void Boot();

    engine::Game& game() { return *game_; }
    engine::RenderSystem& render() { return *render_; }
    engine::UiSystem& ui() { return *ui_; }
    engine::EventSystem& events();
    engine::LocalBanner& banner() { return *banner_; }
    bool drawsToWindow() const;
    bool SaveScreenshot(const std::string& path);

    // The hook sets of every layer back to their owners' defaults (FieldHooks,
    // FrameHooks, StartupHooks, ResourcesMaster::hooks, MasterSeams, EffectSeams); done
    // when an app is made and when it goes.
    static void ResetHooks();

private:
    void InstallHooks();
    void InstallHeroHooks();

    Options options_;
    std::unique_ptr<engine::Game> game_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::TweenSystem> tweens_;
    std::unique_ptr<engine::Input> input_;
    std::unique_ptr<engine::Audio> audio_;
    std::shared_ptr<engine::LocalBanner> banner_;
    int httpHook_ = 0;
};

}  // namespace velmora
