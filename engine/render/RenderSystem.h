#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Game;
class SpriteRenderer;

// Draws every frame (in the frame loop's render phase): the world's sprites through the
// main camera, then the layers added by other modules in their order (the UI at
// kUiLayer, overlays such as the banner above it).
class RenderSystem {
public:
    static constexpr int kUiLayer = 100;
    static constexpr int kOverlayLayer = 1000;

    RenderSystem(Game& game, std::unique_ptr<RenderBackend> backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();

    // Picks the backend: headless when asked; else a window when a video device opens;
    // else nothing draws. Software gives the memory-surface renderer (screenshots).
    enum class Mode {
        Headless,
        Window,
        Software
    };
    static std::unique_ptr<RenderBackend> MakeBackend(Mode mode, int width, int height);

    // A callback drawing over the world, in ascending order; returns an id.
    int AddLayer(int order, std::function<void(Painter&)> draw);
    void RemoveLayer(int id);

    void RenderFrame();
    // Writes the last frame as PNG; false when the backend draws nothing or writing failed.
    bool SaveScreenshot(const std::string& path);

    RenderBackend& backend() { return *backend_; }
    int spritesDrawn() const { return spritesDrawn_; }
    int spritesCulled() const { return spritesCulled_; }
    Color clearColor = Color::FromRGBA32(24, 26, 38);
    // While set the frame loop draws nothing (tests that only want chosen frames call
    // RenderFrame themselves).
    bool paused = false;

private:
    void DrawWorld(Painter& p);

    // A sprite of this frame's world pass; the sort keys are copied in, so sorting reads
    // no renderer. Kept between frames to spare the allocation.
    struct DrawItem {
        int layer;
        int order;
        uint64_t serial;
        SpriteRenderer* r;
        Vector3 pos;
        Vector2 size;
        float angle;
    };
    std::vector<DrawItem> items_;

    Game* game_;
    std::unique_ptr<RenderBackend> backend_;
    Painter painter_;
    int systemId_ = 0;
    struct Layer {
        int id;
        int order;
        std::function<void(Painter&)> draw;
    };
    std::vector<Layer> layers_;
    int nextLayerId_ = 1;
    int spritesDrawn_ = 0;
    int spritesCulled_ = 0;
    RenderSystem* previous_ = nullptr;
};

}  // namespace engine
