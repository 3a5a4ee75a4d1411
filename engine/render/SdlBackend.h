#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// SDL2 renderer: either a window, or a software renderer drawing into a memory surface
// (identical pixels on every machine; used for screenshots and tests).
class SdlBackend : public RenderBackend {
public:
    ~SdlBackend() override;

    // A resizable window; null when no video device can be opened.
    static std::unique_ptr<SdlBackend> CreateWindowed(const std::string& title, int width, int height);
    // A software renderer into a surface of the given size; needs no display.
    static std::unique_ptr<SdlBackend> CreateSoftware(int width, int height);

    bool draws() const override { return true; }
    Vector2Int outputSize() const override;
    void BeginFrame(Color clear) override;
    void FillRect(const Rect& dst, Color c) override;
    void DrawImage(const std::shared_ptr<PixelImage>& image, const Rect& src, const Rect& dst, Color tint, bool flipX,
                   bool flipY, float angleDegrees) override;
    void SetClip(const Rect* clip) override;
    void EndFrame() override;
    std::shared_ptr<PixelImage> ReadPixels() override;
    int drawCalls() const override { return lastDrawCalls_; }

    SDL_Window* window() const { return window_; }

private:
    SdlBackend() = default;
    SDL_Texture* TextureFor(const std::shared_ptr<PixelImage>& image);

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<PixelImage> owner;
    };
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unordered_map<uint64_t, CachedTexture> textures_;
    std::shared_ptr<PixelImage> lastFrame_;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    int frames_ = 0;
};

}  // namespace engine
