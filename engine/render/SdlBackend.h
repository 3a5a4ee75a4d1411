#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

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
    // Scaled pictures kept by the software renderer.
    size_t scaledTextureCount() const { return scaled_.size(); }
    // Off: every picture goes through SDL's own scaling (tests compare the two).
    void SetCachedScaling(bool on) { cachedScaling_ = on; }

private:
    SdlBackend() = default;
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<PixelImage> owner;
        // Every pixel of the uploaded image has this colour (packed as in memory).
        bool uniform = false;
        uint32_t uniformColour = 0;
    };
    CachedTexture* TextureFor(const std::shared_ptr<PixelImage>& image);
    void DetectSoftware();
    // The software renderer scales a picture into a temporary surface on every draw, as
    // large as the whole destination even where it lies off the screen. These draw the
    // same pixels from cached textures; false when only SDL's own path gives them.
    bool DrawUniform(const CachedTexture& t, const SDL_Rect& dst);
    bool DrawPrescaled(const std::shared_ptr<PixelImage>& image, const SDL_Rect& src, const SDL_Rect& dst);
    void EvictScaled(bool all);

    // Pictures scaled to one size: image id, version, source rect, destination size.
    using ScaledKey = std::tuple<uint64_t, uint64_t, int, int, int, int, int, int>;
    struct ScaledTexture {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        int lastFrame = 0;
    };
    struct FillTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastFrame = 0;
    };
    bool software_ = false;
    bool cachedScaling_ = true;
    // The tint of the draw under way, as SDL takes it.
    uint8_t tintR_ = 255, tintG_ = 255, tintB_ = 255, tintA_ = 255;
    std::map<ScaledKey, ScaledTexture> scaled_;
    size_t scaledBytes_ = 0;
    std::unordered_map<uint32_t, FillTexture> fills_;
    // The clip as given to SDL (pixels, top-left origin).
    bool clipped_ = false;
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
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
